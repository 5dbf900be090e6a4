/*
 * Checks the entries of Register::RawFuncDic, first by name against the generated bindings, then
 * by calling them from scripts with good values, nil, destroyed objects and wrong types. The
 * fixture defines a LuaDebug table whose LogError collects each text in the global `reports`, so a
 * test can tell an entry that reports a problem and returns from one that raises a script error.
 */
#include <algorithm>

#include "bindings/fast/custom_raw_func_dic.h"
#include "bindings/generated/generated_binding.h"
#include "bindings/registry/lua_wrappers_register_to_lua.h"
#include "support/engine/engine_test.h"
#include "support/script/script_vm.h"
#include "ui/controls/ui_slider.h"
#include "ui/particles/ui_particle.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::HasSubstr;

class FastEntriesTest : public test::EngineTest {
 protected:
  FastEntriesTest() {
    Register::RawFuncDic = CustomRawFuncDic::GetRawFuncDic();
    LuaWrappersRegisterToLua::RegisterToLua(vm.lua());
    vm.Run("reports = {}; LuaDebug = {LogError = function(text) table.insert(reports, text) end}");
  }

  test::ScriptVm vm;
};

TEST_F(FastEntriesTest, EveryKeyNamesAMemberOfItsClass) {
  for (const auto& [type, entries] : Register::RawFuncDic) {
    // Component is left out of the comparison by name; one of its functions is called after the
    // loop instead.
    if (type == base::TypeOf<Component>()) continue;
    const auto generated = GeneratedBinding::Of(*type).functions();
    for (const NamedFunction& entry : entries) {
      EXPECT_NE(std::ranges::find(generated, entry.name, &BoundFunction::name), generated.end())
          << type->name << "." << entry.name;
    }
  }
  EXPECT_TRUE(vm.Eval<bool>("Component.get_realtimeSinceStartup() > 0"));
}

TEST_F(FastEntriesTest, OnlyAPassedNilIsTheOrigin) {
  const Handle<GameObject> object = NewObject("a");
  vm.SetGlobal("t", object->get_transform());
  // The object leaves the origin first, so that a missing argument wrongly read as nil would show
  // in the position.
  vm.Run("t:set_position(Vector3.get_one())");
  EXPECT_THAT(vm.ErrorOf("t:set_position()"), HasSubstr("Expected Vector3"));
  EXPECT_EQ(object->transform().get_position(), Vector3::get_one());
  vm.Run("t:set_position(nil)");
  EXPECT_EQ(object->transform().get_position(), Vector3());
}

TEST_F(FastEntriesTest, AMissingTargetIsReportedWhereTheEntrySaysSoAndElseAnError) {
  const Handle<GameObject> object = NewObject("a");
  vm.SetGlobal("object", object);
  vm.Run("t = object:get_transform(); object:SetActive(false)");
  EXPECT_FALSE(object->get_activeSelf());
  Object::DestroyImmediate(object);

  // The first call comes from a coroutine, which has a Lua state of its own, and its report must
  // still arrive. The scripts still hold `object` after the engine object is destroyed.
  vm.Run(R"(coroutine.wrap(function() object:SetActive(true) end)()
    assert(object:get_transform() == nil)
    Transform.set_localScale(nil, Vector3.get_one()))");
  EXPECT_EQ(vm.Show("unpack(reports)"),
            "obj is destroy,[CustomRawFuncDic] GobjGetTransformValue obj is null!,"
            "[CustomRawFuncDic] TransformSetLocalScaleValue transform is null!");
  // These raise errors instead: nil or a transform as the game object, and calls on a transform or
  // an object that is gone. The count of reports, still 3 afterwards, shows that they don't report
  // as well.
  for (const char* call : {"GameObject.SetActive(nil, true)", "GameObject.SetActive(t, true)",
                           "t:get_position()", "t:set_localScale()", "object:set_name('b')"}) {
    EXPECT_NE(vm.ErrorOf(call), "") << call;
  }
  EXPECT_EQ(vm.Show("#reports"), "3");
}

TEST_F(FastEntriesTest, ControlsAndParticleWidgetsTakeTheirInterfaceEntries) {
  const Handle<GameObject> object = NewObject("Volume");
  const auto slider = object->AddComponent<UIFilledSlider>();
  const auto particles = NewObject("Sparks")->AddComponent<UIParticle>();
  // Set to true beforehand, so that finding it false proves that MarkAsChanged reached the
  // override.
  particles->set_mHasInitUVs(true);
  vm.SetGlobal("slider", slider);
  vm.SetGlobal("particles", particles);
  vm.Run("slider:set_sliderValue(0.25) particles:set_depth(4) particles:MarkAsChanged()");
  EXPECT_FLOAT_EQ(slider->get_sliderValue(), 0.25f);
  EXPECT_EQ(particles->get_depth(), 4);
  EXPECT_FALSE(particles->get_mHasInitUVs()) << "the particle widget's own override";
}

}  // namespace
}  // namespace client
