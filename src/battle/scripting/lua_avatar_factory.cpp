/*
 * Gives scripts three functions that pair a script table with a host object: an avatar, reused
 * when the table already holds one, or an input source, made anew on every call.
 */
#include "battle/scripting/lua_avatar_factory.h"

#include "avatars/avatar/avatar_control.h"
#include "battle/input/joystick_input.h"
#include "battle/input/keyboard_input.h"
#include "resources/pool/obj_cache_mgr.h"
#include "script-host/vm/lua_wrapper.h"

namespace client {
namespace {

int GetAvatarCtr(LuaState lua) {
  // Taken before GetField, after which -1 names the field's value and no longer the unit.
  LuaRef unit = LuaRef::At(lua, -1);
  lua.GetField(-1, "Avatar_Control");
  // A table in the field counts as missing, like nil, so a new avatar is made. Whatever else is
  // there goes back as it is, being the value on top of the stack.
  if (!lua.IsNil(-1) && !lua.IsTable(-1)) return 1;

  const auto avatar = MakeRef<AvatarControl>();
  avatar->ObjRef = std::move(unit);
  ObjCacheMgr::Instance().OnCreateAvatar(avatar);
  lua.Push(avatar);
  return 1;
}

Ref<KeyboardInput> GetKeyboardInput(LuaRef input_object) {
  const auto source = MakeRef<KeyboardInput>();
  source->Attach(std::move(input_object));
  return source;
}

Ref<JoystickInput> GetJoystickInput(LuaRef input_object) {
  const auto source = MakeRef<JoystickInput>();
  source->Attach(std::move(input_object));
  return source;
}

}  // namespace

void LuaAvatarFactory::RegisterToLua(LuaState lua) {
  LuaWrapper::RegisterToLua(lua, "LuaAvatarFactory",
                            {
                                {"GetAvatarCtr", Entry<&GetAvatarCtr>},
                                {"GetJoystickInput", EntryFromTop<&GetJoystickInput>},
                                {"GetKeyboardInput", EntryFromTop<&GetKeyboardInput>},
                            });
}

}  // namespace client
