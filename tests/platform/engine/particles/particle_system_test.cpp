/*
 * Runs particle systems for set spans of time and checks how many particles live, where they are
 * and how they look. The first tests read counts and positions straight from the system; the
 * billboard tests draw through a pixel camera and read the window. Expected numbers come from
 * birth times, since a particle's age fixes its position, size and colour.
 */
#include "platform/engine/particles/particle_system.h"

#include <limits>

#include "support/render/render_test.h"

namespace OrvanEngine {
namespace {

using test::IsNear;

class Particles : public test::EngineTest {
 protected:
  Handle<GameObject> object = NewObject("sparks");
  // Declared after the object because members are initialised in order and this one uses it.
  Handle<ParticleSystem> system = object->AddComponent<ParticleSystem>();
};

TEST_F(Particles, RateAndBurstsGiveTheSameWhateverTheFrameRate) {
  system->duration = 1;
  // Outlives the 2.25 seconds run, so the count is of everything ever emitted.
  system->startLifetime = {9, 9};
  system->coneAngle = 0;
  system->bursts = {{0, 5}, {0.5f, 100}};
  for (const int frames : {7, 200}) {
    // Starts over, or the second round would add to the particles of the first.
    system->Simulate(0);
    system->Play();
    RunFrames(frames, 2.25 / frames);
    // Ten a second for 2.25 seconds gives 22. The burst at 0 falls in three cycles, the one at 0.5
    // in two.
    EXPECT_EQ(system->get_particleCount(), 22 + 3 * 5 + 2 * 100) << frames;
    EXPECT_THAT(system->particles()[0].position, IsNear({0, 0, 5 * 2.25f}, 0.01f));
    // After the first burst's five comes the first particle of the steady rate, born at 0.1. Its
    // age counts from then, not from the frame's end.
    EXPECT_THAT(system->particles()[5].position, IsNear({0, 0, 5 * 2.15f}, 0.01f));
  }
}

TEST_F(Particles, TheControlsReachChildrenAndAStoppedSystemLivesUntilItsLastParticleDies) {
  const Handle<ParticleSystem> child = NewObject("smoke", object)->AddComponent<ParticleSystem>();
  system->startLifetime = {1, 1};
  child->startLifetime = {2, 2};
  RunFor(0.55);
  system->Pause();
  RunFor(3);
  EXPECT_TRUE(child->get_isPaused());
  EXPECT_EQ(child->get_particleCount(), 5);

  system->Play();
  RunFor(0.1);
  system->Stop();
  EXPECT_EQ(system->get_particleCount(), 6);
  // The last particle was born at 0.6. By 1.75 the parent's one-second particles are gone, while
  // the child's live until 2.6.
  RunFor(1.1);
  EXPECT_FALSE(system->IsAlive(false));
  EXPECT_TRUE(system->IsAlive());
  system->Clear();
  EXPECT_FALSE(system->IsAlive());

  system->loop = false;
  system->duration = 0.5f;
  object->SetActive(false);
  object->SetActive(true);
  RunFor(1);
  // Emission ended at 0.5, but its last particles are still alive at 1.
  EXPECT_TRUE(system->get_isPlaying());
  RunFor(0.6);
  EXPECT_TRUE(system->get_isStopped());
}

TEST_F(Particles, AbsurdSettingsEndAndStayWithinTheLimit) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  system->maxParticles = 50;
  system->bursts = {{0, INT_MAX}};
  for (const float value : {0.0f, -1.0f, 1e30f, kInfinity, std::nanf("")}) {
    // A cycle of no length, or one that is not a number, must not keep the emission loop running
    // for ever.
    system->duration = system->rateOverTime = value;
    system->Simulate(1);
    EXPECT_EQ(system->get_particleCount(), 50);
    system->Simulate(value, true, false);
    EXPECT_LE(system->get_particleCount(), 50);
  }
}

using Billboards = test::RenderTest;

TEST_F(Billboards, FaceTheCameraAndChangeOverTheirLife) {
  NewPixelCamera();
  const Handle<ParticleSystem> system = NewObject("puff")->AddComponent<ParticleSystem>();
  system->get_transform()->SetLocal({12, 32, 0}, Quaternion::Euler(0, 90, 0), Vector3::get_one());
  system->simulationSpace = ParticleSystemSimulationSpace::World;
  system->rateOverTime = system->coneAngle = 0;
  system->bursts = {{0, 1}};
  system->startLifetime = {2, 2};
  system->startSpeed = system->startSize = {20, 20};
  system->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
  system->colorOverLifetime = {{{0, Color::get_red()}, {1, Color::get_blue()}}};
  // Halfway through its life the particle has flown from x 12 to 32, shrunk from 20 to 10 and
  // turned half red, half blue. It covers 27 to 37 on both axes.
  system->Simulate(1);
  // In world space the particle stays behind when its emitter moves.
  system->get_transform()->set_position({-900, 0, 0});

  RunFrames();
  EXPECT_THAT(window.Pixel(28, 36), test::Shows({0.5f, 0, 0.5f}));
  EXPECT_THAT(window.Pixel(26, 36), test::Shows(Color::get_black()));
  // Taken after the first frame, which has to upload the particle; an unchanged one must cost
  // nothing more.
  const std::uint64_t uploads = counters().uploads;
  RunFrames();
  EXPECT_EQ(counters().uploads, uploads);
}

TEST_F(Billboards, ParticlesSizedPerAxisAreWideAndLow) {
  NewPixelCamera();
  const Handle<ParticleSystem> system = NewObject("streak")->AddComponent<ParticleSystem>();
  system->get_transform()->set_position({32, 32, 0});
  system->rateOverTime = 0;
  system->bursts = {{0, 1}};
  system->startSpeed = {0, 0};
  // Makes the sizes per axis count: x from 22 to 42, y from 29 to 35.
  system->startSize3D = true;
  system->startSizeX = {20, 20};
  system->startSizeY = {6, 6};
  system->Simulate(0.1f);

  RunFrames();
  EXPECT_THAT(window.Pixel(40, 32), test::Shows(Color::get_white()));
  EXPECT_THAT(window.Pixel(32, 34), test::Shows(Color::get_white()));
  EXPECT_THAT(window.Pixel(32, 40), test::Shows(Color::get_black()));
  EXPECT_THAT(window.Pixel(44, 32), test::Shows(Color::get_black()));
}

}  // namespace
}  // namespace OrvanEngine
