#include "script-host/vm/lua_instance.h"

#include <algorithm>
#include <unordered_set>

#include "base/text.h"
#include "platform/engine/scene/frame_loop.h"
#include "script-host/vm/lua_class.h"

namespace client {
namespace {

std::string ValueText(LuaState lua, int index) {
  switch (lua.Type(index)) {
    case LuaType::LUA_TNIL:
      return "nil";
    case LuaType::LUA_TBOOLEAN:
      return base::FormatBool(lua.ToBoolean(index));
    case LuaType::LUA_TNUMBER:
      return base::FormatNumber(lua.ToNumber(index));
    case LuaType::LUA_TID:
      return "TID:" + std::to_string(lua.ReadLongId(index));
    case LuaType::LUA_TSTRING:
      return "\n" + lua.ToString(index);
    case LuaType::LUA_TTABLE:
      return "table";
    case LuaType::LUA_TFUNCTION:
      return "function";
    case LuaType::LUA_TUSERDATA:
      return "userdata";
    default:
      return "unknow";
  }
}

}  // namespace

/// A VM with all that the host knows about it, so that a new one starts from nothing.
struct LuaInstance::Vm {
  explicit Vm(LuaState state) : lua_(state) { LuaAPI::lua_sethostdata(lua_.GetLuaPtr(), &classes); }
  ~Vm() { lua_.Close(); }

  LuaState lua_;
  PublishedClasses classes;
  std::unordered_set<std::string> code_;  ///< The files that were run once only.
};

LuaInstance::LuaInstance() = default;
LuaInstance::~LuaInstance() = default;

void LuaInstance::CloseReplaced() { instance().CloseIdleVms(); }

LuaInstance& LuaInstance::instance() {
  // Never destroyed: references in other statics are released through it.
  static LuaInstance* const instance_ = new LuaInstance();
  return *instance_;
}

LuaState LuaInstance::Get() {
  if (!current_) SetLuaState(LuaState::NewState());
  return current_->lua_;
}

void LuaInstance::SetLuaState(LuaState state) {
  CloseIdleVms();  // First, so that our caller may still be using the one that is replaced now.
  RetireCurrent();
  current_ = std::make_unique<Vm>(state);
  // What the replaced VM's scripts held, such as the update screen's objects, goes with it as the
  // next frame begins, when no call of it is under way.
  OrvanEngine::FrameLoop::Post(&CloseReplaced);
}

bool LuaInstance::IsCurrent(LuaState state) const {
  return current_ && LuaAPI::lua_gethostdata(state.GetLuaPtr()) == &current_->classes;
}

void LuaInstance::Dispose() {
  RetireCurrent();
  CloseIdleVms();
}

void LuaInstance::RetireCurrent() {
  ++LuaRef::current_vm_;
  if (current_) retired_.push_back(std::move(current_));
}

void LuaInstance::CloseIdleVms() {
  // Closing runs finalizers, which may come back here: the list is not walked meanwhile.
  for (std::unique_ptr<Vm>& vm : std::exchange(retired_, {})) {
    if (LuaAPI::lua_isrunning(vm->lua_.GetLuaPtr())) retired_.push_back(std::move(vm));
  }
}

void LuaInstance::DoFile(std::string_view name, bool checkContain) {
  const LuaState lua = Get();
  if (checkContain && !current_->code_.emplace(name).second) return;
  lua.L_DoFile(base::ReplaceAll(name, "\\", "/"));
}

void LuaInstance::Log(std::string_view info) {
  if (OnLuaLog) OnLuaLog(info, false);
}

void LuaInstance::LogError(std::string_view info) {
  if (OnLuaLog) OnLuaLog(info, true);
}

std::string LuaInstance::AtRunningScript() {
  const LuaState lua = instance().Get();
  const StackGuard guard(lua);
  LuaAPI::lua_geterror_info(lua.GetLuaPtr());
  return lua.IsNil(-1) ? "" : " (at " + lua.ToString(-1) + ")";
}

std::string LuaInstance::ConstructString(LuaState state) {
  std::string text;
  for (int index = 1; index <= state.GetTop(); ++index) {
    if (index > 1) text += ',';
    text += ValueText(state, index);
  }
  return text;
}

}  // namespace client
