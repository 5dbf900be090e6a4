/*
 * Pushes looks onto a unit's material through script calls, then checks the stack of states
 * together with the shader, keywords and values left on the skin. The second argument of
 * ChangeMaterial decides whether a look stays until it is taken off (true) or runs out after its
 * duration (false). When a look goes from below another, the upper one has to keep its effect and
 * learn what now lies beneath it, so shaders, times and shared keywords are checked after
 * removals.
 */
#include "animation/avatar-animation/avatar_material_manager.h"
#include "look_sources.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/skinned_mesh_renderer.h"
#include "resources/pool/obj_cache_mgr.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::StartsWith;

constexpr Color kToon{1, 0.5f, 0.25f, 1};

class MaterialLooksTest : public test::BattleTest {
 protected:
  MaterialLooksTest() : BattleTest(test::LookSources(), test::Content::kWith) {}

  // Read from the renderer at every call, so the helpers below see the material in use at that
  // moment.
  Ref<Material> Skin() const { return hero->animation_->allRenderNodes[0]->get_sharedMaterial(); }
  std::string ShaderName() const { return Skin()->get_shader()->get_name(); }
  bool Has(std::string_view keyword) const { return Skin()->IsKeywordEnabled(keyword); }
  AvatarMaterialManager& Stack() const { return *hero->animation_->material_manager(); }

  const Ref<AvatarControl> hero = SpawnHero("Units/Toon");
};

TEST_F(MaterialLooksTest, AnExpiringLookUnderAnotherComesOffAndTheOtherIsLaidOnAgain) {
  vm.Run("hero:ChangeMaterial('Looks/Struck', false)");
  EXPECT_EQ(ShaderName(), "Cartoon Sihoutte");
  EXPECT_TRUE(Has("_STRUCK"));
  EXPECT_FLOAT_EQ(Skin()->GetFloat("_TimePeriod"), 0.2f);
  EXPECT_EQ(Skin()->GetColor("_StruckColor"), Color(1, 0, 0, 1));

  RunFor(0.2);
  vm.Run("hero:ChangeMaterial('Looks/Hurt', false)");
  const float hurt_at = Skin()->GetFloat("_TimeSinceApply");
  EXPECT_TRUE(Has("_HURT") && Has("_STRUCK"));

  RunFor(0.35);  // Struck runs out.
  EXPECT_FALSE(Has("_STRUCK"));
  EXPECT_TRUE(Has("_HURT"));
  // Hurt went on at 0.2 s and Struck ends near 0.5 s, so laying Hurt on again moves its apply time
  // forward by about 0.3 s.
  EXPECT_GT(Skin()->GetFloat("_TimeSinceApply"), hurt_at + 0.25f);  // Hurt, laid on again.
  ASSERT_EQ(Stack().states().size(), 1u);

  RunFor(1);
  EXPECT_TRUE(Stack().states().empty());
  EXPECT_FALSE(Has("_HURT"));
  EXPECT_FLOAT_EQ(Skin()->GetFloat("_TimePeriod"), 0.2f);  // The shader's default, as before.
}

TEST_F(MaterialLooksTest, TakingALookOutOfTheMiddleLeavesTheOneAboveOnTheShaderBelow) {
  vm.Run(R"(hero:ChangeMaterial('Looks/Soul', true); hero:ChangeMaterial('Looks/Mono', true)
            hero:ChangeMaterial('Looks/Struck', true); hero:ChangeMaterialBack('Looks/Mono'))");
  ASSERT_EQ(Stack().states().size(), 2u);
  const MatState& top = *Stack().states()[1];
  EXPECT_EQ(top.mparaAsset->get_name(), "Struck");
  // The shader kept in a state is the one that lay beneath it. With Mono gone, Struck has to hold
  // Soul's shader, although the one on show is Struck's own.
  EXPECT_EQ(top.shaders[0]->get_name(), "Cartoon Silhoutte Transparent Alpha Beating");
  EXPECT_EQ(ShaderName(), "Cartoon Sihoutte");

  vm.Run("hero:ChangeMaterialBack('Looks/Struck'); hero:ChangeMaterialBack('Looks/Soul')");
  EXPECT_EQ(ShaderName(), "Cartoon Sihoutte");
  EXPECT_FALSE(Has("_GREY") || Has("_STRUCK"));
}

TEST_F(MaterialLooksTest, AGroupFlattensItsRenderersInOrder) {
  const Handle<GameObject> object = NewObject("Parts");
  const Ref<Material> a = Material::New(Shader::Find("Unlit/Color"));
  const Handle<MeshRenderer> three = object->AddComponent<MeshRenderer>();
  three->set_sharedMaterials({a, nullptr, a});
  const Handle<MeshRenderer> two = NewObject("More")->AddComponent<MeshRenderer>();
  two->set_sharedMaterials({a, a});
  const MatShaderGroup group({three, two});
  // Three slots and two make five. The empty slot keeps its place, with neither material nor
  // shader, so index 3 is the first slot of the second renderer.
  ASSERT_EQ(group.size, 5);
  EXPECT_NE(group.mats[0], a);  // Each renderer's own instance.
  EXPECT_FALSE(group.mats[1]);
  EXPECT_FALSE(group.shaders[1]);
  // Building the group put the new instances on the renderers, so both hold the same object.
  EXPECT_EQ(group.mats[3], two->get_sharedMaterials()[0]);
  EXPECT_EQ(group.shaders[4], a->get_shader());
}

TEST_F(MaterialLooksTest, PushingALookAgainMovesItUpWithAFreshDuration) {
  vm.Run("hero:ChangeMaterial('Looks/Struck', false); hero:ChangeMaterial('Looks/Hurt', false)");
  RunFor(0.4);
  vm.Run("hero:ChangeMaterial('Looks/Struck', false)");
  ASSERT_EQ(Stack().states().size(), 2u);
  EXPECT_EQ(Stack().states()[1]->mparaAsset->get_name(), "Struck");
  // Pushed again at 0.4 s, Struck is moved and not doubled. The last check, at 0.7 s, lies past
  // its first end at 0.5 s but before the new one at 0.9 s.
  EXPECT_FLOAT_EQ(Stack().states()[1]->duration, 0.5f);
  RunFor(0.3);
  EXPECT_TRUE(Has("_STRUCK"));
}

TEST_F(MaterialLooksTest, TintsMixAndComeOffInAnyOrder) {
  const auto color = [&] { return Skin()->GetColor("_Color"); };
  vm.Run("hero:ChangeMaterial('Looks/Red', true); hero:ChangeMaterial('Looks/Blue', true)");
  // The average of red and blue; the toon's own colour has no share in it.
  EXPECT_EQ(color(), Color(0.5f, 0, 0.5f, 1));
  vm.Run("hero:ChangeMaterialBack('Looks/Red')");
  EXPECT_EQ(color(), Color(0, 0, 1, 1));
  vm.Run("hero:ChangeMaterialBack('Looks/Blue')");
  EXPECT_TRUE(color().Equals(kToon));

  // Two looks of one colour: the colour stays while either is on.
  vm.Run("hero:ChangeMaterial('Looks/Red', true); hero:ChangeMaterial('Looks/Scarlet', true)");
  vm.Run("hero:ChangeMaterialBack('Looks/Red')");
  EXPECT_EQ(color(), Color(1, 0, 0, 1));
  vm.Run("hero:ChangeMaterialBack('Looks/Scarlet')");
  EXPECT_TRUE(color().Equals(kToon));
}

TEST_F(MaterialLooksTest, APermanentGreyOutlastsAGreySoulAbove) {
  vm.Run("hero:ChangeMaterial('Looks/Grey', true); hero:ChangeMaterial('Looks/Soul', false)");
  EXPECT_EQ(ShaderName(), "Cartoon Silhoutte Transparent Alpha Beating");
  EXPECT_TRUE(Has("_GREY") && Has("_SILLHOUTTE_ALPHA_BEATING"));
  EXPECT_FLOAT_EQ(Skin()->GetFloat("_BeatingFrequency"), 30);

  RunFor(0.6);
  EXPECT_EQ(ShaderName(), "Cartoon Sihoutte");
  // Both looks turn this keyword on, so the end of Soul must not turn it off under Grey.
  EXPECT_TRUE(Has("_GREY"));
  EXPECT_FALSE(Has("_SILLHOUTTE_ALPHA_BEATING"));
  EXPECT_TRUE(Skin()->GetColor("_Color").Equals(kToon));
  RunFor(100);
  EXPECT_TRUE(Has("_GREY"));

  // ResetState takes off permanent looks too, which the 100 s above did not.
  vm.Run("hero:ResetState()");
  EXPECT_FALSE(Has("_GREY"));
}

TEST_F(MaterialLooksTest, TheColourOfTheLastLookComesBackEvenAfterItCameOff) {
  // Blue has not been taken off when its colour is put back, while Red below has; either way the
  // unit's first colour returns.
  vm.Run("hero:ChangeMaterial('Looks/Blue', true); hero:ChangeMaterialBackColor('')");
  EXPECT_TRUE(Skin()->GetColor("_Color").Equals(kToon));
  vm.Run("hero:ChangeMaterial('Looks/Red', true); hero:ChangeMaterialBack('Looks/Red')");
  vm.Run("hero:ChangeMaterialBackColor('ignored')");
  EXPECT_TRUE(Skin()->GetColor("_Color").Equals(kToon));
}

TEST_F(MaterialLooksTest, AClipEventPushesALookForItsDuration) {
  vm.Run("hero:SetTrigger('hit')");
  // The event fires 0.1 s into Hit. The look is on at 0.15 s and, lasting 0.5 s, is gone by 0.65
  // s.
  RunFor(0.15);
  EXPECT_TRUE(Has("_STRUCK"));
  RunFor(0.5);
  EXPECT_FALSE(Has("_STRUCK"));
}

TEST_F(MaterialLooksTest, LooksThatDoNotLoadOrHaveNoKindChangeNothing) {
  vm.Run("hero:ChangeMaterial('Looks/None', false); hero:ChangeMaterialBack('Looks/None')");
  EXPECT_THAT(
      log.TakeWarnings(),
      ElementsAre("ChangeMaterial() null mat parameter where path = Looks/None,PrefPath:Units/Toon",
                  "ChangeMaterialBack() null mat parameter where path = Looks/None"));
  // The path that failed is tried again at the second request. Each line ends with the place of the
  // script's call.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("looks/none not exsit (at "),
                                            StartsWith("looks/none not exsit (at ")));

  vm.Run("hero:ChangeMaterial('Looks/Plain', false)");
  // The check above emptied the list, so only the error from Plain is expected here.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("MaterialParameterFactory error type"));
  EXPECT_EQ(ShaderName(), "Cartoon Sihoutte");
  EXPECT_TRUE(Skin()->GetColor("_Color").Equals(kToon));
  // Plain has the default duration of 1 s, so by 1.1 s it must not linger on the stack.
  RunFor(1.1);
  EXPECT_TRUE(Stack().states().empty());
}

TEST_F(MaterialLooksTest, ThePoolSwitchesPassesOfEveryAvatar) {
  // Reaches a unit that is already spawned, and matches the pass "Outline" despite the small o.
  ObjCacheMgr::Instance().SetShaderPassEnabled("outline", false);
  EXPECT_FALSE(Skin()->GetShaderPassEnabled("Outline"));
  EXPECT_TRUE(Skin()->GetShaderPassEnabled("Base"));
  vm.Run("hero:SetShaderPassEnabled('Outline', true)");
  EXPECT_TRUE(Skin()->GetShaderPassEnabled("Outline"));
}

TEST_F(MaterialLooksTest, HeroColoursChangeTheSharedMaterialAndTheRestEachSkinsOwn) {
  const Ref<Material> shared = Skin();
  vm.Run("hero:InitHeroMaterialColor(); hero:ChangeHeroMaterialColor(1, 0, 0, 0.5)");
  EXPECT_TRUE(hero->StartColor.Equals(kToon));
  // Alpha stays 1 although the call passes 0.5.
  EXPECT_TRUE(shared->get_color().Equals(Color(1, 0, 0, 1)));
  vm.Run("hero:SetRenderNodesScaleSize(5000); hero:SetRenderSillhoutteColor(0, 1, 0, 1)");
  vm.Run("hero:InitRenderSillhoutteColor(); hero:RevertHeroMaterialColor()");
  // The size comes in ten-thousandths: 5000 / 10000 = 0.5.
  EXPECT_FLOAT_EQ(Skin()->GetFloat("_ScaleSize"), 0.5f);
  EXPECT_TRUE(hero->StartSillhoutteColor.Equals(Color(0, 1, 0, 1)));
  EXPECT_TRUE(Skin()->get_color().Equals(Color::get_white()));
}

}  // namespace
}  // namespace client
