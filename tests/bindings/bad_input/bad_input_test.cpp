// Calls everything that scripts can call with what they should never pass. Script errors and log
// lines are fine; a crash, a sanitizer's report or a hang is not. A class is covered by existing.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <regex>

#include <unistd.h>

#include "app/wiring.h"
#include "base/text.h"
#include "base/types/registry.h"
#include "bindings/bad_input/samples.h"
#include "bindings/bad_input/working_samples.h"
#include "bindings/fast/custom_raw_func_dic.h"
#include "bindings/generated/generated_binding.h"
#include "platform/engine/scene/world.h"
#include "script-host/vm/lua_init_ctr.h"
#include "support/battle/battle_sources.h"
#include "support/engine/engine_test.h"
#include "support/script/script_vm.h"

namespace client {
namespace {

using namespace OrvanEngine;
using base::TypeInfo;
using base::TypeOf;

constexpr unsigned kSecondsForOneCall = 30;
constexpr int kCallsInAnyOrder = 300;

/// Whether it is a function's job to quit or to reach another host. Those that touch files are
/// called: every sample text is a relative path, and the test works in a temporary folder.
bool IsLeftOut(const std::string& table, const std::string& function) {
  static const std::regex kLeftOut(
      R"(Application\.Quit|LuaNetwork\.((Battle|Player)Connect|SendUdpMessage)|.*(Dns|DNS|OpenURL).*)");
  return std::regex_match(table + "." + function, kLeftOut);
}

std::string current_call;

void NameTheCallAndEnd(int signal) {
  std::fprintf(stderr, "%s in %s\n", signal == SIGALRM ? "Hung" : "Ended", current_call.c_str());
  std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

/// A published function with what it takes, self first.
struct Callee {
  std::string name;
  bool has_self;
  std::vector<const base::Shape*> parameters;
};

Callee Describe(const BoundFunction& bound) {
  if (bound.function == kFieldGetter || bound.function == kFieldSetter ||
      bound.function == kFieldAccessor) {
    const auto [self_type, field] = *static_cast<const BoundField*>(bound.context);
    if (bound.function == kFieldGetter) return {bound.name, self_type != nullptr};
    return {bound.name, self_type != nullptr, {field->shape}};
  }
  const auto [self_type, method] = *static_cast<const BoundMethod*>(bound.context);
  Callee callee{bound.name, self_type != nullptr};
  for (const auto& parameter : method->parameters) callee.parameters.push_back(parameter.shape);
  return callee;
}

/// The functions of a class, less those that every component or every object has, which have their
/// turn with the class that declares them.
std::vector<Callee> CalleesOf(const TypeInfo& type) {
  const TypeInfo* common = TypeOf<HostObject>();
  for (const TypeInfo* base : {TypeOf<Object>(), TypeOf<Component>()}) {
    if (type.IsA(*base)) common = base;
  }
  const auto inherited = GeneratedBinding::Of(*common).functions();
  std::vector<Callee> callees;
  for (const BoundFunction& bound : GeneratedBinding::Of(type).functions()) {
    const bool is_common = &type != common && type.kind == base::TypeKind::kClass &&
                           std::ranges::count(inherited, bound.name, &BoundFunction::name) != 0;
    if (!is_common && !IsLeftOut(type.name, bound.name)) callees.push_back(Describe(bound));
  }
  return callees;
}

class BadInputTest : public test::EngineTest {
 protected:
  BadInputTest() {
    base::SetLogEcho(false);
    std::signal(SIGALRM, NameTheCallAndEnd);
    std::signal(SIGABRT, NameTheCallAndEnd);
    std::filesystem::current_path(pack_.data.path());
    WireSubsystems();
    vm_.Restart();
    Register::RawFuncDic = CustomRawFuncDic::GetRawFuncDic();
    vm_.Run("odd = {true, {}, print, newproxy(), io.stdout, Buffer.New('bytes'), 'text', 0.5}");
  }

  ~BadInputTest() override {
    FrameLoop::Shutdown();
    log.TakeErrors();
    alarm(0);
    std::filesystem::current_path(first_folder_);
  }

  /// One value of each script type that is no host object.
  std::vector<Any> OddValues() {
    std::vector<Any> values{nullptr, std::int64_t{8}};
    const LuaState lua = vm_.lua();
    const StackGuard guard(lua);
    lua.GetGlobal("odd");
    for (int key = 1; key <= vm_.Eval<int>("#odd"); ++key) {
      lua.RawGetI(-1, key);
      values.emplace_back(LuaObject{LuaRef::Take(lua)});
    }
    return values;
  }

  /// A call that went through is followed by a frame, in which what it stored is used.
  void Call(std::string_view table, std::string_view name, const std::vector<Any>& arguments) {
    current_call = fmt::format("{}.{} with", table, name);
    alarm(kSecondsForOneCall);
    const LuaState lua = vm_.lua();
    const StackGuard guard(lua);
    lua.GetGlobal(table);
    lua.GetField(-1, name);
    for (const Any& argument : arguments) {
      HostObject* const object = argument.Unbox<LuaObject>() ? nullptr : argument.object();
      current_call +=
          " <" + (object ? object->TypeName() : argument.ToString().substr(0, 24)) + ">";
      object ? lua.NewUserDataWithGC(object) : lua.PushObj(argument);
    }
    const auto count = static_cast<int>(arguments.size());
    if (LuaAPI::lua_pcall(lua.GetLuaPtr(), count, 0) == ThreadStatus::LUA_OK) RunFrames();
  }

  /// Leaves the templates, which the loader has cached.
  void ClearScene() {
    World::Get().DestroyRoots([](GameObject& root) { return !root.is_template(); });
    RunFrames();
    log.TakeErrors();
  }

  template <class T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[random_() % choices.size()];
  }

  const std::filesystem::path first_folder_ = std::filesystem::current_path();
  test::TestPack pack_{test::BattleSources()};
  test::ScriptVm vm_;
  std::mt19937 random_;
};

class ClassBadInputTest : public BadInputTest, public testing::WithParamInterface<const TypeInfo*> {
 protected:
  /// Supplies self, and a new one whenever the last was destroyed.
  void CallMember(const Callee& callee, std::vector<Any> arguments) {
    if (callee.has_self) {
      if (!self_.object() || self_.object()->is_destroyed()) self_ = new_self_(type_);
      arguments.insert(arguments.begin(), self_);
    }
    vm_.Publish(&type_);  // Each time, since making a self may start a new VM.
    Call(type_.name, callee.name, arguments);
  }

  void TryWrongKinds(const Callee& callee) {
    Any destroyed = test::LiveSample(*TypeOf<Transform>());
    Object::DestroyImmediate(GameObject::Of(Cast<Object>(destroyed.object())));
    for (const Any& wrong : {Any(), destroyed, Any(Quaternion()), Pick(odd_values_)}) {
      if (callee.has_self) Call(type_.name, callee.name, {wrong});
      if (!callee.parameters.empty())
        CallMember(callee, std::vector(callee.parameters.size(), wrong));
    }
  }

  void TryEachExtreme(const Callee& callee) {
    std::vector<Any> plausible;
    for (const base::Shape* shape : callee.parameters) {
      plausible.push_back(test::PlausibleValue(*shape));
    }
    CallMember(callee, plausible);
    for (std::size_t i = 0; i < plausible.size(); ++i) {
      std::vector<Any> arguments = plausible;
      for (const Any& extreme : test::ExtremeValues(*callee.parameters[i])) {
        arguments[i] = extreme;
        CallMember(callee, arguments);
      }
    }
  }

  void TryAnyMix(const Callee& callee) {
    std::vector<Any> arguments;
    for (const base::Shape* shape : callee.parameters) {
      if (random_() % 3 == 0) {
        arguments.push_back(Pick(test::ExtremeValues(*shape)));
      } else if (shape->kind == base::ShapeKind::kString) {
        arguments.push_back(Pick(test::KnownTexts()));
      } else {
        arguments.push_back(test::PlausibleValue(*shape));
      }
    }
    CallMember(callee, arguments);
  }

  void TryAll(const std::vector<Callee>& callees, Any (*new_self)(const TypeInfo&)) {
    new_self_ = new_self;
    for (const Callee& callee : callees) {
      self_ = {};
      ClearScene();
      TryWrongKinds(callee);
      TryEachExtreme(callee);
    }
    // On one object, so that each member meets what the others have stored.
    for (int i = 0; i < kCallsInAnyOrder && !callees.empty(); ++i) TryAnyMix(Pick(callees));
  }

  const TypeInfo& type_ = *GetParam();
  const std::vector<Any> odd_values_ = OddValues();
  Any (*new_self_)(const TypeInfo&) = nullptr;
  Any self_;
};

TEST_P(ClassBadInputTest, Survives) {
  vm_.Publish(&type_);
  const std::vector<Callee> callees = CalleesOf(type_);
  const bool has_working_sample = !test::WorkingSample(type_).is_null();
  if (has_working_sample) TryAll(callees, test::WorkingSample);
  TryAll(callees, test::LiveSample);
}

std::vector<const TypeInfo*> ClassesWithMembers() {
  std::vector<const TypeInfo*> types = base::AllTypes();
  std::erase_if(types, [](const TypeInfo* type) { return type->kind == base::TypeKind::kEnum; });
  return types;
}

INSTANTIATE_TEST_SUITE_P(Every, ClassBadInputTest, testing::ValuesIn(ClassesWithMembers()),
                         [](const auto& info) {
                           return std::regex_replace(info.param->full_name, std::regex("\\W"), "_");
                         });

// The hand-written libraries have no descriptions, so their arguments are drawn from one pool.
TEST_F(BadInputTest, HandWrittenLibrariesSurvive) {
  constexpr int kCallsForEach = 120;
  constexpr unsigned kMostArguments = 7;
  LuaInitCtr::OnRegisterWrapper(false);
  vm_.Run(R"(functions = {}
    for name, library in pairs(_G) do
      if type(library) == 'table' and name:find('^%u') and name ~= 'Register' then
        for key in pairs(library) do table.insert(functions, name .. '.' .. key) end
      end
    end
    table.sort(functions))");

  const std::string names = vm_.Eval<std::string>("table.concat(functions, ' ')");
  for (const std::string_view name : base::Split(names, ' ')) {
    const std::string table(name.substr(0, name.find('.')));
    const std::string function(name.substr(table.size() + 1));
    if (IsLeftOut(table, function)) continue;

    std::vector<std::vector<Any>> pools{OddValues()};
    for (const auto kind : {base::ShapeKind::kInt32, base::ShapeKind::kFloat,
                            base::ShapeKind::kInt64, base::ShapeKind::kString}) {
      pools.push_back(test::ExtremeValues({kind}));
    }
    for (const char* class_name :
         {"GameObject", "Transform", "Vector3", "Quaternion", "Color", "DateTime", "WDBData"}) {
      const TypeInfo& type = *base::FindType(class_name);
      const bool is_value = type.kind == base::TypeKind::kValue;
      const base::Shape shape{is_value ? base::ShapeKind::kValue : base::ShapeKind::kObject,
                              type.lineage.back()};
      pools.push_back(test::ExtremeValues(shape));
      pools.back().push_back(test::PlausibleValue(shape));
    }
    for (int i = 0; i < kCallsForEach; ++i) {
      // Two kinds at a time, which is what most functions take.
      const std::vector<std::vector<Any>> kinds{Pick(pools), Pick(pools)};
      std::vector<Any> arguments(random_() % (kMostArguments + 1));
      for (Any& argument : arguments) argument = Pick(Pick(kinds));
      Call(table, function, arguments);
    }
    ClearScene();
  }
}

}  // namespace
}  // namespace client
