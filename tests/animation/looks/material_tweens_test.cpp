/*
 * Runs material tweens over simulated time, some of them started from script, and reads back what
 * they write part-way and after the end. The dissolve and the melt stop without writing their
 * final value, so the tests expect something just below 1 there. Part-way values get a tolerance
 * because time advances in whole frames.
 */
#include "animation/looks/alpha_particle_change.h"
#include "animation/looks/dissolve_tween.h"
#include "animation/looks/material_setters.h"
#include "animation/looks/play_melt.h"
#include "support/battle/battle_test.h"
#include "ui/textures/ui_texture.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::Contains;

class MaterialTweensTest : public test::BattleTest {
 protected:
  // The path "." makes meshRender the renderer on Burn itself. The tween classes are published
  // before a test's first script line needs them.
  MaterialTweensTest()
      : BattleTest({{"Effects/Burn.prefab.json", R"({"name": "Burn", "components": [
                      {"class": "MeshRenderer", "materials": [{"builtInShader": "Unlit/Color"}]},
                      {"class": "DissolveTween", "meshRender": "."}]})"}}) {
    vm.Publish<DissolveTween, CartoonChangeTween, ShaderChangeCtrl>();
    vm.SetGlobal("place", Vector3(1, 2, 0));
  }

  static float Threshold(Handle<DissolveTween> tween) {
    return tween->mats[0]->GetFloat("_DissolveThreshold");
  }
};

TEST_F(MaterialTweensTest, ADissolveRunsThroughItsWindowAndThenStopsWriting) {
  vm.Run("burn = DissolveTween.Create('Effects/Burn', place); burn:StartDissolve(0, 1, 2)");
  const auto burn = vm.Eval<Handle<DissolveTween>>("burn");
  EXPECT_THAT(burn->get_transform()->get_position(), test::IsNear({1, 2, 0}));
  EXPECT_EQ(burn->mats[0], burn->meshRender->get_sharedMaterial());
  EXPECT_EQ(Threshold(burn), 0);

  // From 0 to 1 in 2 s gives one half after 1 s. The 1.05 s that follow pass the end at 2 s.
  RunFor(1);
  EXPECT_NEAR(Threshold(burn), 0.5f, 0.02f);
  RunFor(1.05);
  const float last = Threshold(burn);
  EXPECT_GT(last, 0.95f);
  EXPECT_LT(last, 1);  // The frame that reached the end wrote nothing.
  RunFor(0.5);
  EXPECT_EQ(Threshold(burn), last);

  vm.Run("burn:StartDissolve(1, 0, 1); burn:StartDissolve(0.5, 1, 1)");  // The second wins.
  RunFor(0.5);
  // 0.5 + 0.5 x 0.5 = 0.75; the first call would have given 0.5 here.
  EXPECT_NEAR(Threshold(burn), 0.75f, 0.02f);
}

TEST_F(MaterialTweensTest, ADissolveFromNothingIsNone) {
  EXPECT_EQ(vm.Show("DissolveTween.Create('Effects/None', place)"), "nil");
  EXPECT_THAT(log.TakeErrors(), Contains("Can't find :Effects/None"));
}

TEST_F(MaterialTweensTest, ACartoonChangeRunsAtLeastATenthOfASecond) {
  const Handle<GameObject> object = NewObject("Model");
  object->AddComponent<MeshRenderer>()->set_sharedMaterial(
      Material::New(Shader::Find("Unlit/Color")));
  const Handle<CartoonChangeTween> tween = object->AddComponent<CartoonChangeTween>();
  tween->meshRender = {object->GetComponent<MeshRenderer>()};
  vm.SetGlobal("tween", tween);
  vm.Run("tween:Change(0, 1, 0.05)");
  // The 0.05 s asked for is raised to 0.1 s, so 0.06 s later the change is 0.6 done.
  EXPECT_FLOAT_EQ(tween->duration, 0.1f);
  RunFor(0.06);
  ASSERT_EQ(tween->mats.size(), 1u);
  EXPECT_NEAR(tween->mats[0]->GetFloat("_TimeSinceApply"), 0.6f, 0.1f);
}

TEST_F(MaterialTweensTest, AFadeOutNeverGoesBelowItsFloor) {
  const Handle<GameObject> object = NewObject("Smoke");
  const Ref<Material> material = Material::New(Shader::Find("Unlit/Transparent"));
  material->set_color({1, 1, 1, 0.8f});
  object->AddComponent<MeshRenderer>()->set_sharedMaterial(material);
  const Handle<AlphaParticleChange> fade = object->AddComponent<AlphaParticleChange>();
  fade->haveAlphaAnimReverse = fade->mTriggerAlphaAnimReverse = true;
  fade->alphaAnimTimeReverse = 1;
  fade->alphaEnd = 0.3f;
  const auto alpha = [&] {
    return object->GetComponent<MeshRenderer>()->get_material()->get_color().a;
  };

  RunFor(0.5);
  // The fade scales the material's own alpha: 0.5 x 0.8 = 0.4 half-way. alphaEnd bounds the factor
  // and not the result, so the fade stops at 0.3 x 0.8 = 0.24.
  EXPECT_NEAR(alpha(), 0.4f, 0.02f);
  RunFor(1);
  EXPECT_FLOAT_EQ(alpha(), 0.3f * 0.8f);

  fade->set_enabled(false);  // Arms the fade-in, which starts from where it was: nowhere yet.
  fade->alphaAnimTimeForward = 1;
  fade->set_enabled(true);
  RunFor(0.25);
  // A quarter of the fade-in would give 0.25 x 0.8 = 0.2, but the floor of 0.24 still holds.
  // Half-way the factor is above the floor and gives 0.4.
  EXPECT_NEAR(alpha(), 0.3f * 0.8f, 0.02f);
  RunFor(0.25);
  EXPECT_NEAR(alpha(), 0.4f, 0.02f);
}

TEST_F(MaterialTweensTest, AMeltRisesAndStopsWithoutWritingTheEnd) {
  const Handle<GameObject> object = NewObject("Picture");
  const Handle<UITexture> picture = object->AddComponent<UITexture>();
  picture->set_material(Material::New(Shader::Find("Unlit/Transparent")));
  const Handle<PlayMelt> melt = object->AddComponent<PlayMelt>();
  melt->PlayMeltEffect(1);
  RunFor(0.5);
  // If the widget has a copy in tempM, the melt is read from there; otherwise from the widget's
  // material.
  const Ref<Material> drawn = picture->tempM ? picture->tempM : picture->get_material();
  ASSERT_TRUE(drawn);
  EXPECT_NEAR(drawn->GetFloat("_Threshold"), 0.5f, 0.02f);
  RunFor(0.55);
  EXPECT_FALSE(melt->mark);
  // The melt clears its mark at the end but leaves the last threshold it wrote.
  EXPECT_LT(drawn->GetFloat("_Threshold"), 1);
}

TEST_F(MaterialTweensTest, TheGuideOverlayTakesHundredths) {
  const Handle<GameObject> object = NewObject("Guide");
  const Handle<SpriteRenderer> sprite = object->AddComponent<SpriteRenderer>();
  sprite->set_sharedMaterial(Material::New(Shader::Find("Sprites/Default")));
  const Handle<ShaderChangeCtrl> guide = object->AddComponent<ShaderChangeCtrl>();
  guide->sprite = sprite;
  vm.SetGlobal("guide", guide);
  vm.Run("guide:SetNewGuidShow(2, 150, -50, 300, 300); guide:SetRendererQueue(3000, 5)");
  const Ref<Material> own = sprite->get_sharedMaterial();
  // Positions and ranges are divided by 100, so 150 gives 1.5 and -50 gives -0.5, while the type
  // goes in unchanged. The second position, which the call leaves out, becomes 0.
  const std::pair<const char*, float> expected[] = {
      {"_CastType", 2},   {"_CastPosX", 1.5f},   {"_CastPosY", -0.5f}, {"_CastRangeX", 3},
      {"_CastRangeY", 3}, {"_CastOtherPosX", 0}, {"_CastOtherPosY", 0}};
  for (const auto& [name, value] : expected) EXPECT_FLOAT_EQ(own->GetFloat(name), value) << name;
  // The queue is the sum of the two arguments, 3000 + 5, and the sprite's sorting order stays 0.
  EXPECT_EQ(own->get_renderQueue(), 3005);
  EXPECT_EQ(sprite->get_sortingOrder(), 0);
}

}  // namespace
}  // namespace client
