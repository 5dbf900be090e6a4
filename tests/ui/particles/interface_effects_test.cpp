/*
 * Exercises particle widgets, trails, parameter knobs, effect clippers and movers through the
 * geometry, material values and transforms they produce, without comparing pixels. The particle
 * tests share a pattern: NewParticles builds an inactive object, the test adjusts the widget and
 * its system, and activation then lets the burst happen under those settings. Time moves on either
 * through Simulate on one system or through RunFrames for the whole scene, and the quads, UVs or
 * mesh are read afterwards. Because activation starts the system and applies the seed, settings
 * that matter at birth have to be made before it.
 */
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/render/shader.h"
#include "support/ui/ui_test.h"
#include "ui/common/vexa_math.h"
#include "ui/particles/effect_clippers.h"
#include "ui/particles/effect_knobs.h"
#include "ui/particles/effect_movers.h"
#include "ui/particles/ui_particle.h"
#include "ui/particles/ui_trail.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::HasEdges;
using test::IsNear;

class InterfaceEffectsTest : public test::UiTest {
 protected:
  /// A widget of 10 x 10 over a system that bursts `count` still particles of ten seconds' life
  /// when it starts, and emits no more. The object is left inactive.
  Handle<UIParticle> NewParticles(int count) {
    const auto object = NewObject("Sparks", panel->get_gameObject());
    // Inactive before the components are added, so that nothing starts until the test has finished
    // its settings and activates the object.
    object->SetActive(false);
    const auto system = object->AddComponent<ParticleSystem>();
    system->rateOverTime = 0;
    // The whole burst falls at time 0. With no rate, no loop and a duration of 100, the particle
    // count stays fixed for as long as a test runs.
    system->bursts = {{0, count}};
    system->loop = false;
    system->duration = 100;
    // Equal bounds leave nothing to chance: a particle's age as a fraction is the simulated
    // seconds divided by ten.
    system->startLifetime = {10, 10};
    system->startSpeed = {0, 0};
    const auto particles = object->AddComponent<UIParticle>();
    particles->set_atlas(atlas);
    particles->SetDimesions(10, 10);
    return particles;
  }
  static ParticleSystem& SystemOf(Handle<UIParticle> particles) {
    return *particles->get_gameObject()->GetComponent<ParticleSystem>();
  }
  Ref<UIAtlas> atlas = NewAtlas();
};

// The system keeps its 100 particles while the widget stops at 64 quads, which is 256 vertices at
// four each.
TEST_F(InterfaceEffectsTest, AParticleWidgetDrawsAtMostSixtyFourFramesChosenByAge) {
  const auto particles = NewParticles(100);
  particles->Animations = {"plain", "frame", "missing"};
  // Loop repeats the list of names within one life. At age 0.55 two loops give 1.1, so 0.1 of a
  // pass; times three names that is 0.3, hence the first name.
  particles->Loop = 2;
  particles->get_gameObject()->SetActive(true);
  SystemOf(particles).Simulate(5.5f);
  EXPECT_EQ(SystemOf(particles).get_particleCount(), 100);
  EXPECT_EQ(FillOf(*particles).verts.size, 256);
  EXPECT_THAT(UvsOf(*particles)[0], HasEdges(0, 0.5f, 0.5f, 1)) << "at age 0.55, the first frame";
  EXPECT_THAT(QuadsOf(*particles)[0], HasEdges(-5, -5, 5, 5));

  // The last argument keeps the system from restarting, so 2 seconds are added to 5.5 and the age
  // is 0.75. Two loops give 1.5, half a pass, and half of three names is 1.5: the second.
  SystemOf(particles).Simulate(2, true, false);
  EXPECT_THAT(UvsOf(*particles)[0], HasEdges(0.5f, 0, 1, 0.5f)) << "at 0.75, the second";

  // With one loop over two names, 0.75 gives 1.5 and so the second name, which has no sprite. The
  // quad then gets an empty UV rectangle rather than that of another frame.
  particles->Animations = {"plain", "missing"};
  particles->MarkAsChanged();
  particles->Loop = 1;
  EXPECT_THAT(UvsOf(*particles)[0], HasEdges(0, 0, 0, 0)) << "a frame that the atlas lacks";

  // Deactivation empties the system, so a later activation does not begin with old particles.
  particles->get_gameObject()->SetActive(false);
  EXPECT_EQ(SystemOf(particles).get_particleCount(), 0);
}

TEST_F(InterfaceEffectsTest, AQuadTurnsByItsParticlesRotationOrAlongItsFlight) {
  const auto turned = NewParticles(1);
  SystemOf(turned).startRotation = {90, 90};
  const auto flying = NewParticles(1);
  // The start speed is zero, so the direction of flight comes from gravity alone and exists only
  // after some frames have passed.
  SystemOf(flying).gravity = {-10, 0, 0};
  flying->mFollowDirection = true;
  for (const auto& particles : {turned, flying}) {
    particles->mStartSize = particles->mEndSize = {2, 1};
    particles->get_gameObject()->SetActive(true);
  }
  RunFrames(3);
  // A size of {2, 1} on a 10 x 10 widget is 20 wide and 10 high; the quarter turn swaps the two.
  EXPECT_THAT(QuadsOf(*turned)[0], HasEdges(-5, -10, 5, 10));
  // This particle has drifted, so its extent is compared and not its place. Flying along x, it is
  // 10 long in x and 20 across: the quad's height lies along the flight.
  const Vector4 flown = QuadsOf(*flying)[0];
  EXPECT_NEAR(flown.z - flown.x, 10, 1e-3);
  EXPECT_NEAR(flown.w - flown.y, 20, 1e-3);

  // Changed after the burst, the multiplier still doubles the particle that is already alive.
  SystemOf(turned).startSizeMultiplier = 2;
  EXPECT_THAT(QuadsOf(*turned)[0], HasEdges(-10, -20, 10, 20));
}

TEST_F(InterfaceEffectsTest, AParticleWidgetSeedsItsSystemAndIsLeftOutOfBounds) {
  const auto loose = NewParticles(1), fixed = NewParticles(1);
  // This seed does not survive activation: without mUseFixedSeed the widget sets the system's seed
  // to 0.
  SystemOf(loose).set_randomSeed(7);
  fixed->mUseFixedSeed = true;
  fixed->mFixedSeed = 5;
  loose->get_gameObject()->SetActive(true);
  fixed->get_gameObject()->SetActive(true);
  EXPECT_EQ(SystemOf(loose).get_randomSeed(), 0u);
  EXPECT_EQ(SystemOf(fixed).get_randomSeed(), 5u);

  Add<UITexture>();
  // If the particle widget counted, the bounds would reach past 500. They stay at 50, half of the
  // texture's 100.
  loose->get_transform()->set_localPosition({500, 0, 0});
  const Bounds bounds = VEXAMath::CalculateRelativeWidgetBounds(*panel->get_transform());
  EXPECT_THAT(bounds.get_max(), IsNear({50, 50, 0}));
  EXPECT_THAT(VEXAMath::CalculateAbsoluteWidgetBounds(*panel->get_transform()).get_max(),
              IsNear({50, 50, 0}));
}

TEST_F(InterfaceEffectsTest, AParticleWidgetWithoutAnImageOrASystemDrawsNothing) {
  const auto particles = NewParticles(4);
  particles->set_atlas(nullptr);
  particles->get_gameObject()->SetActive(true);
  RunFrames();
  EXPECT_EQ(FillOf(*particles).verts.size, 0);

  // This widget has no particle system beside it, so Play and Stop must cope with its absence.
  const auto bare = Add<UIParticle>();
  bare->Play();
  bare->Stop();
  EXPECT_EQ(FillOf(*bare).verts.size, 0);
}

TEST_F(InterfaceEffectsTest, ATrailGrowsASectionForEachStepAndDropsTheOldOnes) {
  const auto trail = Add<UITrail>();
  trail->minDistance = 0.1f;
  RunFrames(3);
  EXPECT_TRUE(trail->sections().empty()) << "standing still";

  // Moves by dx from the present position and runs a frame, so the trail sees one displacement at
  // a time.
  const auto step = [&](float dx) {
    const Vector3 at = trail->get_transform()->get_position();
    trail->get_transform()->set_position(at + Vector3(dx, 0, 0));
    RunFrames();
  };
  // Distance adds up from the last section: 0.06 is short of minDistance, but two steps make 0.12
  // and lay one.
  step(0.06f);
  step(0.06f);
  ASSERT_EQ(trail->sections().size(), 1u);
  // A single section has nothing to be joined to, so the mesh stays empty.
  EXPECT_EQ(
      trail->get_gameObject()->GetComponent<MeshFilter>()->get_sharedMesh()->get_vertexCount(), 0);
  trail->desiredTrailLifetime = 2;
  step(0.06f);
  EXPECT_FLOAT_EQ(trail->trailLifetime, 1) << "not with one section";
  step(0.06f);
  EXPECT_EQ(trail->sections().size(), 2u);
  // With two sections the lifetime begins to move from 1 towards the desired 2.
  EXPECT_GT(trail->trailLifetime, 1);
  const Ref<Mesh> mesh = trail->get_gameObject()->GetComponent<MeshFilter>()->get_sharedMesh();
  // Each section gives two vertices, and two neighbouring sections share a quad of two triangles.
  EXPECT_EQ(mesh->get_vertexCount(), 4);
  EXPECT_EQ(mesh->get_triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3}));
  EXPECT_THAT(mesh->get_vertices()[1] - mesh->get_vertices()[0], IsNear({0, 1, 0}))
      << "across the motion";

  trail->ClearTrail();
  // Both steps exceed minDistance and lay a section, yet the count stays at one because the
  // earlier section is dropped.
  step(0.2f);
  EXPECT_EQ(trail->sections().size(), 1u);
  step(0.2f);
  EXPECT_EQ(trail->sections().size(), 1u) << "the section of no life has gone";
}

TEST_F(InterfaceEffectsTest, KnobsTurnWhatTheyHaveAndGiveATenthWithoutIt) {
  const auto bare = Add<ChangeParticleSystemValue>();
  EXPECT_FLOAT_EQ(bare->GetStartSpeed(), 0.1f);
  EXPECT_FLOAT_EQ(bare->GetMaxParticles(), 0.1f);
  // Without a system the setter has nothing to act on and must simply return.
  bare->ChangeStartSpeedByFloat(3);

  const auto object = NewObject("Fx", panel->get_gameObject());
  const auto system = object->AddComponent<ParticleSystem>();
  const auto knob = object->AddComponent<ChangeParticleSystemValue>();
  knob->ChangeStartSpeedByFloat(3);
  knob->ChangeMaxParticles(12);
  EXPECT_FLOAT_EQ(knob->GetStartSpeed(), 3);
  EXPECT_FLOAT_EQ(knob->GetMaxParticles(), 12);
  system->Simulate(0.5f);
  ASSERT_GT(system->get_particleCount(), 0);
  // The knob scales the system's default start speed instead of replacing it, so a value of 3
  // gives a speed of 15.
  EXPECT_NEAR(system->particles()[0].velocity.get_magnitude(), 15, 1e-3);

  const auto scroll = Add<ChangeUVSpeed>();
  EXPECT_FLOAT_EQ(scroll->GetUVSpeed(), 0.1f);
  const auto quad = NewObject("Quad", panel->get_gameObject());
  const auto shared = NewMaterial();
  quad->AddComponent<MeshRenderer>()->set_sharedMaterial(shared);
  const auto uv = quad->AddComponent<ChangeUVSpeed>();
  uv->ChangeUVSpeedByFloat(2.5f);
  EXPECT_FLOAT_EQ(uv->GetUVSpeed(), 2.5f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_USpeed"), 0) << "the renderer's own copy";
}

TEST_F(InterfaceEffectsTest, AClipperCutsEffectsAtItsPanelWhenAWidgetJoins) {
  const auto hard = NewObject("Hard");
  hard->AddComponent<UIPanel>()->set_clipping(UIDrawCall::Clipping::HardClip);
  hard->AddComponent<ParticleSystemClipper>();
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Don't need to clip")));
  NewObject("None")->AddComponent<SpineAniClipper>();
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("Cann't find the right UIPanel")));

  panel->set_clipping(UIDrawCall::Clipping::SoftClip);
  // The area is centre plus and minus half the size, moved by the panel: the centre is (10 + 5, 0
  // + 5), giving x from 15 - 100 to 15 + 100 and y from 5 - 50 to 5 + 50.
  panel->set_clipRange({10, 0, 200, 100});
  panel->get_transform()->set_position({5, 5, 0});
  const auto clipper = panel->get_gameObject()->AddComponent<ParticleSystemClipper>();
  const auto effect = NewObject("Fx", panel->get_gameObject());
  effect->AddComponent<ParticleSystem>();
  const auto renderer = effect->GetComponent<Renderer>();
  renderer->set_sharedMaterial(NewMaterial());
  // An inactive effect must be reached too, or it would appear unclipped when shown later.
  effect->SetActive(false);
  Add<UITexture>();
  RunFrames(2);
  EXPECT_EQ(renderer->get_material()->GetVector("_Area"), Vector4(-85, -45, 115, 55));

  // A changed range alone does not reach the material; the old area stays until another widget
  // joins the panel.
  panel->set_clipRange({110, 0, 200, 100});
  RunFrames(2);
  EXPECT_EQ(renderer->get_material()->GetVector("_Area"), Vector4(-85, -45, 115, 55));
  Add<UITexture>();
  RunFrames(2);
  EXPECT_EQ(renderer->get_material()->GetVector("_Area"), Vector4(15, -45, 215, 55));
  // Disabled so that the area checked below can come only from the other clipper.
  clipper->set_enabled(false);

  const auto spine = panel->get_gameObject()->AddComponent<SpineAniClipper>();
  spine->NeedUpdateCheck = true;
  const auto mesh = NewObject("Spine", panel->get_gameObject())->AddComponent<MeshRenderer>();
  const auto look = MakeRef<Material>(Shader::FromText(R"(name Clipped
property _Area vector 0 0 0 0
[pass]
[vertex]
void main() { gl_Position = ClipPosition(); }
[fragment]
void main() { o_color = vec4(1.0); })"));
  mesh->set_sharedMaterial(look);
  // No widget joins here. With NeedUpdateCheck set, the new centre (5, 15) arrives within one
  // frame.
  panel->set_clipRange({0, 10, 200, 100});
  RunFrames();
  EXPECT_EQ(look->GetVector("_Area"), Vector4(-95, -35, 105, 65)) << "in every frame";
}

TEST_F(InterfaceEffectsTest, MoversFaceTheirWayAndTurnAboutACentre) {
  const auto follower = Add<RotFollowDir>();
  follower->get_transform()->set_position({0, 3, 0});
  RunFrames();
  EXPECT_THAT(follower->get_transform()->get_right(), IsNear({0, 1, 0}));

  const auto turner = Add<RotateWithCenter>();
  turner->center = NewObject("Centre")->get_transform();
  turner->get_transform()->set_position({10, 0, 0});
  RunFrames();
  // The drag's 60 across makes a quarter turn about the vertical axis, from +x to -z at the same
  // distance of 10. The 5 upwards leaves the height alone.
  turner->get_gameObject()->SendMessage("OnDrag", Vector2(60, 5));
  EXPECT_THAT(turner->get_transform()->get_position(), IsNear({0, 0, -10}, 1e-3f));
}

}  // namespace
}  // namespace client
