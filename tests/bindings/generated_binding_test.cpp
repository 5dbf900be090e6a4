/*
 * Pins down which names the generated bindings publish for a class and how values cross between
 * Lua and C++. PublishedNames reads the names straight from a binding, while the other tests
 * publish classes into the fixture's VM, run scripts and compare the text from vm.Show, where
 * several results are joined by commas. Gadget covers the conversion rules; engine and interface
 * classes cover overloads, delegates, characters and components.
 */
#include "bindings/generated/generated_binding.h"

#include "bindings/gadget.h"
#include "bindings/registry/lua_wrappers_register_to_lua.h"
#include "platform/engine/math/color.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene/game_object.h"
#include "script-host/timers/tick_manager.h"
#include "script-host/vm/register_lua_wrapper.h"
#include "support/engine/engine_test.h"
#include "support/script/script_vm.h"
#include "ui/common/vexa_math.h"
#include "ui/controls/ui_input.h"
#include "ui/text/vexa_text.h"

namespace client {
namespace {

using OrvanEngine::Color;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the binding's own order and any duplicates, so the comparisons below fail on a moved or
// repeated name as well as on a missing one.
template <class T>
std::string PublishedNames() {
  std::string names;
  for (const BoundFunction& bound : GeneratedBinding::Of(*base::TypeOf<T>()).functions()) {
    names += (names.empty() ? "" : " ") + bound.name;
  }
  return names;
}

class GeneratedBindingTest : public test::EngineTest {
 protected:
  test::ScriptVm vm;
};

TEST_F(GeneratedBindingTest, ColorPublishesItsNamesInOrder) {
  // An overloaded method appears under a long name, made of its kind and parameter types, and
  // under a short one numbered from the second overload on: ToString, ToString1, ToString2. A
  // method without overloads, such as Lerp, has just its plain name, and a field has a getter, a
  // setter and an accessor named like itself.
  EXPECT_EQ(PublishedNames<Color>(),
            "new_Instance_Single_Single_Single_Single new_Instance_Single_Single_Single get_r "
            "set_r r get_g set_g g get_b set_b b get_a set_a a ToString_Instance ToString "
            "ToString_Instance_String ToString1 ToString_Instance_String_IFormatProvider "
            "ToString2 GetHashCode Equals_Instance_Object Equals Equals_Instance_Color Equals1 "
            "op_Addition op_Subtraction op_Multiply_Static_Color_Color op_Multiply "
            "op_Multiply_Static_Color_Single op_Multiply1 op_Multiply_Static_Single_Color "
            "op_Multiply2 op_Division op_Equality op_Inequality Lerp LerpUnclamped get_red "
            "get_green get_blue get_white get_black get_yellow get_cyan get_magenta get_gray "
            "get_grey get_clear get_grayscale get_linear get_gamma get_maxColorComponent "
            "op_Implicit_Static_Color op_Implicit op_Implicit_Static_Vector4 op_Implicit1 "
            "get_Item set_Item RGBToHSV HSVToRGB_Static_Single_Single_Single HSVToRGB "
            "HSVToRGB_Static_Single_Single_Single_Boolean HSVToRGB1 Equals_Static_Object_Object "
            "Equals2 GetType ReferenceEquals");
}

TEST_F(GeneratedBindingTest, APlainClassPublishesItsNamesInOrder) {
  // The constant kLimit gets no setter, Parse appears once although the class has two overloads,
  // and `clicked`, which follows SK_HOST_SECTION, is absent.
  EXPECT_EQ(PublishedNames<Gadget>(),
            "new_Instance new_Instance_String get_label set_label label get_partner set_partner "
            "partner get_verbose set_verbose verbose get_kLimit kLimit add_Clicked Parse Halve "
            "Narrow Largest Echo Same List Last Weigh Half Equals_Instance_Object Equals "
            "Equals_Static_Object_Object Equals1 GetHashCode GetType ToString ReferenceEquals");
}

TEST_F(GeneratedBindingTest, ValuesCrossByTheirDeclaredTypes) {
  vm.Publish<Gadget>();
  vm.SetGlobal("id", std::int64_t{5});
  vm.Run("g = Gadget.new_Instance_String('a'); g:add_Clicked(print); g:add_Clicked(nil)");
  // Neither call raises an error and neither leaves a handler: a plain script function adds
  // nothing here, just as nil does.
  EXPECT_FALSE(vm.Eval<Ref<Gadget>>("g")->clicked);

  // The rows share one gadget and run in order: the label 12 set in the first row is read in the
  // second and the last. An accessor such as `label` sets when given a value and reads when given
  // nil, so it takes set_partner(nil) to clear the partner. Reference parameters come back after
  // the return value, and may be left out of the call, as in Halve(7). Narrow(257) keeps the low
  // byte, 1; Largest arrives as signed, -1; Echo gives 0 for a plain number but returns a 64-bit
  // id intact.
  const std::pair<const char*, const char*> kResults[] = {
      {"g:label(), g:label(nil), g:label(12), g:get_label()", "a,a,nil,12"},
      {"g:partner(g), g:partner(nil):label(), g:set_partner(nil), g:partner()", "nil,12,nil,nil"},
      {"g:verbose(), Gadget.verbose(), Gadget.kLimit(1), Gadget.kLimit()", "nil,true,nil,7"},
      {"Gadget.Halve(7)", "false,3,!"},
      {"Gadget.Parse(2.9), Gadget.Narrow(257), Gadget.Largest()", "2,1,-1"},
      {"Gadget.Echo(5), Gadget.Echo(id) == id", "0,true"},
      {"Gadget.Same(true), Gadget.Same(2.5), Gadget.Same('t'), Gadget.Same({})", "true,2.5,t,nil"},
      {"g:Last(1, 2, 3, 4, 5, 6, 7, 8, 9)", "8"},
      // Numbers cross as fixed point: cut toward zero below 2^-32, and saturated beyond 2^31.
      {"g:Weigh(2.5, -3), g:Weigh('4', 0.5), g:Weigh(nil, {}), g:Weigh(2^40, 1), Gadget.Half(3)",
       "-7.5,2,0,2147483648,1.5"},
      {"g:Weigh(2^-33, 2^20), g:Weigh(2^-32, 2^20), g:Weigh(-1.5 * 2^-32, 2^20)",
       "0,0.000244140625,-0.000244140625"},
      {"coroutine.wrap(function() return g:label() end)()", "12"},
  };
  // The factor 2^20 makes the smallest step visible: 2^-32 * 2^20 is 2^-12, or 0.000244140625.
  // Minus one and a half steps are cut to minus one.
  for (const auto& [call, result] : kResults) EXPECT_EQ(vm.Show(call), result) << call;

  // A list without a class to cross as gives the script nil and the log one error; no script error
  // is raised.
  EXPECT_EQ(vm.Show("Gadget.List()"), "nil");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No Class Found")));
}

TEST_F(GeneratedBindingTest, DelegatesAndCollectionsAreSpelledByTheirOwnNames) {
  vm.Publish<TimerManager, CTimerEvent, VEXAText, Color>();
  vm.Run(R"(
    manager = TimerManager.get_Instance()
    made = manager:NewEvent_Instance_Single_Single_TimerEventHandle_Boolean(1, 2, nil, false)
  )");
  // The unequal arguments 1 and 2 show that the interval comes first and the total time second.
  EXPECT_EQ(vm.Show("made:get_TotalTime(), made:get_Interval()"), "2,1");
  EXPECT_EQ(vm.Show("TimerManager.NewEvent_Instance_Single_Single_Delegate_Boolean"), "nil");
  EXPECT_EQ(vm.Show("TimerManager.NewEvent_Instance_CTimerEvent ~= nil"), "true");

  // A type argument stands between underscores, and another underscore separates parameters, hence
  // the double one after BetterList_Vector3.
  constexpr const char* kPrint =
      "Print_Static_String_Font_Int32_FontStyle_Color_Boolean_TextAlignment_Int32_Boolean_"
      "BetterList_Vector3__BetterList_Vector2__BetterList_Color__Vector2_Color_Color_Int32_Int32_"
      "Int32_Int32";
  EXPECT_EQ(vm.Show(fmt::format("VEXAText.{} ~= nil", kPrint)), "true");
  EXPECT_EQ(vm.Show("VEXAText.ParseSymbol_Static_String_Int32_BetterList_Color__Boolean ~= nil"),
            "true");
  EXPECT_EQ(vm.Show("VEXAText.ParseSymbol_Static_String_Int32_Collection_Boolean"), "nil");
  EXPECT_EQ(vm.Show("VEXAText.ParseSymbol_Static_String_Int32('[ff0000]', 0)"), "8");
}

TEST_F(GeneratedBindingTest, ACharacterCrossesAsATextOfOneCharacterOrACodePoint) {
  vm.Publish<VEXAMath, UIInput>();
  vm.SetGlobal("field", NewObject("Field")->AddComponent<UIInput>());
  // 65 is the code point of 'A', which is 10 as a hexadecimal digit.
  EXPECT_EQ(vm.Show("VEXAMath.HexToDecimal('7'), VEXAMath.HexToDecimal('b'), "
                    "VEXAMath.HexToDecimal(65)"),
            "7,11,10");
  // 0x82F1 is the code point of '英', so both spellings must count alike, although the text takes
  // three bytes in UTF-8.
  EXPECT_EQ(vm.Show("field:CalculateCharNum('英'), field:CalculateCharNum('a'), "
                    "field:CalculateCharNum(0x82F1)"),
            "2,1,2");
  for (const char* call : {"VEXAMath.HexToDecimal('ab')", "VEXAMath.HexToDecimal('')",
                           "VEXAMath.HexToDecimal({})", "VEXAMath.HexToDecimal(-1)"}) {
    EXPECT_THAT(vm.ErrorOf(call), HasSubstr("Expected a character as argument 1")) << call;
  }

  vm.Restart();  // The reflection binding reads characters the same way.
  vm.Run("Register.RegisterClass('VEXAMath')");
  EXPECT_EQ(vm.Show("VEXAMath.HexToDecimal('b'), VEXAMath.HexToDecimal(0x41)"), "11,10");
}

TEST_F(GeneratedBindingTest, AValueUserdataOwnsItsCopy) {
  vm.Publish<Color>();
  // Index 1 is green, so `a` becomes (0.25, 0.5, 0) while `b` stays red. The sum's red, 0.25 + 1 =
  // 1.25, is not clamped, and adding leaves `a` as it was.
  vm.Run("a, b = Color.get_red(), Color.get_red(); a:set_r(0.25); a:set_Item(1, 0.5)");
  EXPECT_EQ(vm.Show("a:r(), a:g(), b:r(), Color.op_Addition(a, b):r(), a:r()"),
            "0.25,0.5,1,1.25,0.25");
  // Identity belongs to the userdata, not the value: `b` and a fresh red are equal colours but two
  // copies.
  EXPECT_EQ(vm.Show("Color.ReferenceEquals(a, a), Color.ReferenceEquals(b, Color.get_red())"),
            "true,false");
  EXPECT_EQ(vm.Show("Color.RGBToHSV(b)"), "0,1,1");
}

TEST_F(GeneratedBindingTest, AWrongSelfOrArgumentIsAScriptError) {
  vm.Publish<Color, Gadget>();
  vm.Run("c, g = Color.get_red(), Gadget.new_Instance()");
  // Covers a missing self, a self of another class, wrong or missing arguments, and io.stdout, a
  // userdata that Lua's own library made. Gadget.ToString is inherited, yet it still refuses a
  // Color as self.
  for (const char* call :
       {"Gadget.get_label()", "Gadget.label(c)", "Gadget.ToString(c)", "g:set_partner(c)",
        "g:set_partner(1)", "g:add_Clicked(g)", "Color.op_Addition(c)", "Color.Lerp(c, g, 0)",
        "Color.r(io.stdout)", "Gadget.Weigh(c, 1, 1)", "Gadget.Weigh()"}) {
    EXPECT_THAT(vm.ErrorOf(call), HasSubstr("Expected")) << call;
  }
}

TEST_F(GeneratedBindingTest, ScriptsNameTheClassOfAComponentByText) {
  const Handle<OrvanEngine::GameObject> object = OrvanEngine::GameObject::New("Box");
  const Handle<OrvanEngine::BoxCollider> box = object->AddComponent<OrvanEngine::BoxCollider>();
  vm.Publish<OrvanEngine::GameObject, OrvanEngine::Transform, OrvanEngine::BoxCollider>();
  vm.SetGlobal("object", object);
  EXPECT_EQ(vm.Eval<Handle<OrvanEngine::BoxCollider>>("object:GetComponent('BoxCollider')"), box);
  EXPECT_EQ(vm.Eval<Handle<OrvanEngine::BoxCollider>>(
                "object:get_transform():GetComponent('OrvanEngine.BoxCollider')"),
            box);
  // A known class that the object lacks gives nil, whereas a name that belongs to no class is an
  // error.
  EXPECT_EQ(vm.Show("object:GetComponent('Camera')"), "nil");
  EXPECT_THAT(vm.ErrorOf("object:GetComponent('Nothing')"), HasSubstr("no class \"Nothing\""));
  EXPECT_THAT(vm.ErrorOf("object:GetComponent(1)"), HasSubstr("Expected"));
}

TEST_F(GeneratedBindingTest, ScriptsPublishOneBindingOrAllByName) {
  RegisterLuaWrapper::publish_binding = &LuaWrappersRegisterToLua::PublishByName;
  vm.Run(R"(Register.RegisterClass('RegisterLuaWrapper')
    Register.RegisterClass('Vector2')
    RegisterLuaWrapper.RegisterClass('OrvanEngine_ColorLuaWrapper')
    RegisterLuaWrapper.RegisterClass('GadgetLuaWrapper')
    first = Color)");
  // An unknown wrapper name is logged as a class not found, and the script runs on to set `first`.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("未找到类:GadgetLuaWrapper"));
  EXPECT_EQ(vm.Show("Color ~= nil, Vector3"), "true,nil");

  vm.Run("RegisterLuaWrapper.RegisterAllWrapperClassFromHost()");
  // Publishing everything adds what was absent, such as Vector3, but keeps the tables already
  // there: Color is still `first`, and Vector2, registered by the other route, still has no get_x.
  EXPECT_EQ(vm.Show("Color == first, Vector3.get_x ~= nil, Vector2.get_x"), "true,true,nil");
}

}  // namespace
}  // namespace client
