/*
 * Counts the allocations of two kinds of trail in steady state, a smoke plume that stands still
 * and a ribbon behind a circling weapon. Both run through the real frame loop at 60 steps a
 * second, long enough to fill up before counting starts. They share one scene, so the plume is
 * switched off before the weapon is measured.
 */
#include "animation/trails/smoke_plume.h"
#include "animation/trails/weapon_ribbon_trail.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"
#include "support/bench.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kFramesASecond = 60;

void Frame() {
  Clock::Advance(kFrameSeconds);
  FrameLoop::Step();
}

/// Swings the object round a circle, a full turn a second.
struct Swing : ScriptComponent {
  void Update() override {
    // Degrees per frame, not scaled by the clock: 60 frames of 6 make the full turn of 360,
    // whatever time a frame advances.
    angle += 6;
    get_transform()->set_position(Quaternion::Euler(0, 0, angle) * Vector3(2, 0, 0));
  }
  float angle = 0;
};

SK_BENCHMARK(Trails) {
  const Handle<GameObject> eye = GameObject::New("Camera");
  eye->set_tag("MainCamera");
  eye->AddComponent<Camera>();

  const Handle<SmokePlume> plume = GameObject::New("Smoke")->AddComponent<SmokePlume>();
  plume->Reset();
  plume->RandomForceScale = {0.2f, 0.2f, 0.2f};
  plume->TrailData.TrailMaterial = Material::New(Shader::Find("Sprites/Default"));
  // This is 420 frames, so the plume has reached its full length before its points are reported
  // and its allocations counted.
  for (int i = 0; i < 7 * kFramesASecond; ++i) Frame();
  bench::Report("points of a still plume after seven seconds", plume->points().size(), 61);
  bench::ReportAllocations("frames of a plume of 60 points", [] { Frame(); });
  plume->get_gameObject()->SetActive(false);

  const Handle<GameObject> sword = GameObject::New("Sword");
  const Handle<Transform> tip = GameObject::New("Tip")->get_transform();
  tip->SetParent(sword->get_transform(), false);
  tip->set_localPosition({0, 1, 0});
  // The sword stays inactive while the trail gets its base, tip, material and sizes, so the first
  // frame it takes part in finds them all set.
  sword->SetActive(false);
  const Handle<WeaponRibbonTrail> trail = sword->AddComponent<WeaponRibbonTrail>();
  trail->_base = sword->get_transform();
  trail->_tip = tip;
  trail->_material = Material::New(Shader::Find("Sprites/Default"));
  trail->_sizes = {0, 0.5f, 1};
  sword->AddComponent<Swing>();
  sword->SetActive(true);
  // One full turn of the swing fills the ribbon before allocations are counted.
  for (int i = 0; i < kFramesASecond; ++i) Frame();
  bench::ReportAllocations("frames of a weapon trail in a long swing", [] { Frame(); });
  FrameLoop::Shutdown();
}

}  // namespace
}  // namespace client
