/*
 * Measures what one interface particle and one child of a flow layout cost as their number grows,
 * and whether a warm frame or refresh allocates. The two functions that return seconds each build
 * a scene, do the work once untimed, time a fixed total of items, and shut the frame loop down
 * before they return. As the total is the same for both sizes, a ratio near 1 means that the cost
 * of an item does not depend on how many there are.
 */
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/frame_loop.h"
#include "support/bench.h"
#include "ui/common/vexa_tools.h"
#include "ui/layout/ui_line_flow_layout.h"
#include "ui/panels/ui_panel.h"
#include "ui/particles/ui_particle.h"
#include "ui/textures/ui_texture.h"

namespace {

using namespace client;
using namespace OrvanEngine;

Ref<UIAtlas> NewAtlas() {
  const auto material = MakeRef<Material>(Shader::Find("Sprites/Default"));
  material->set_mainTexture(MakeRef<Texture2D>(4, 4));
  const Handle<UIAtlas> atlas = VEXATools::AddChild<UIAtlas>(nullptr);
  atlas->set_spriteMaterial(material);
  atlas->set_spriteList({MakeRef<UIAtlas::Sprite>()});
  return atlas;
}

/// A particle widget whose system keeps `count` particles alive and moving.
Handle<UIParticle> NewParticles(int count) {
  const Handle<UIPanel> panel = VEXATools::AddChild<UIPanel>(nullptr);
  const Handle<GameObject> object = VEXATools::AddChild(panel->get_gameObject());
  // The object sleeps while its fields are set, so its components wake with the final values.
  object->SetActive(false);
  const Handle<ParticleSystem> system = object->AddComponent<ParticleSystem>();
  // Nothing is emitted over time: one burst at 0 brings all `count` particles. They live as long
  // as the system lasts, so their number holds while it is measured.
  system->rateOverTime = 0;
  system->bursts = {{0, count}};
  system->duration = 1000;
  system->startLifetime = {1000, 1000};
  system->startRotation = {0, 360};
  system->maxParticles = count;
  const Handle<UIParticle> particles = object->AddComponent<UIParticle>();
  particles->set_atlas(NewAtlas());
  particles->Animations = {"a", "b"};
  object->SetActive(true);
  for (int i = 0; i < 3; ++i) FrameLoop::Step();
  return particles;
}

double SecondsPerParticle(int count) {
  // Both sizes divide this evenly: 3,125 fills of 64 or 25,000 of 8. A count that did not would
  // draw more than the total that the time is divided by.
  constexpr int kParticles = 200'000;
  const Handle<UIParticle> particles = NewParticles(count);
  UIGeometry geometry;
  const auto fill = [&] {
    // The lists are emptied before each fill, so that they hold one fill's geometry and do not
    // grow from fill to fill.
    geometry.verts.Clear();
    geometry.uvs.Clear();
    geometry.cols.Clear();
    particles->OnFill(geometry.verts, geometry.uvs, geometry.cols);
  };
  // One fill before the clock starts keeps first-time work, such as growing the lists, out of the
  // figure.
  fill();
  const double seconds = bench::Seconds([&] {
    for (int drawn = 0; drawn < kParticles; drawn += count) fill();
  });
  FrameLoop::Shutdown();
  return seconds / kParticles;
}

/// A row of `count` widgets of assorted widths.
Handle<UILineFlowLayout> NewRow(int count) {
  const Handle<UIPanel> panel = VEXATools::AddChild<UIPanel>(nullptr);
  const Handle<UILineFlowLayout> layout =
      VEXATools::AddChild<UILineFlowLayout>(panel->get_gameObject());
  std::vector<UILineFlowLayoutChild> children;
  for (int i = 0; i < count; ++i) {
    const Handle<UITexture> box = VEXATools::AddChild<UITexture>(layout->get_gameObject());
    // Widths run from 10 to 16 and heights from 10 to 14, and a pair of sizes comes back only
    // after 35 boxes. Box 8 is 11 by 13.
    box->SetDimesions(10 + i % 7, 10 + i % 5);
    // The flag is set for the middle child alone: child 100 of 200, or child 10 of 20.
    children.push_back({box->get_transform(), i == count / 2});
  }
  layout->set_childrens(children);
  layout->RefreshNow();
  return layout;
}

double SecondsPerChild(int count) {
  // This makes 1,000 refreshes of a row of 200, or 10,000 of a row of 20.
  constexpr int kChildren = 200'000;
  const Handle<UILineFlowLayout> layout = NewRow(count);
  const double seconds = bench::Seconds([&] {
    for (int placed = 0; placed < kChildren; placed += count) layout->RefreshNow();
  });
  FrameLoop::Shutdown();
  return seconds / kChildren;
}

}  // namespace

SK_BENCHMARK(InterfaceParticles) {
  {
    NewParticles(64);
    bench::ReportAllocations("a frame of 64 interface particles", [] { FrameLoop::Step(); });
    FrameLoop::Shutdown();
  }
  bench::ReportCostRatio(
      "filling an interface particle, of 64 against of 8", 1.2,
      [] { return SecondsPerParticle(64); }, [] { return SecondsPerParticle(8); });
}

SK_BENCHMARK(FlowLayout) {
  {
    const Handle<UILineFlowLayout> layout = NewRow(200);
    bench::ReportAllocations("refreshing a row of 200", [&] { layout->RefreshNow(); });
    FrameLoop::Shutdown();
  }
  bench::ReportCostRatio(
      "placing a child of a row, of 200 against of 20", 1.3, [] { return SecondsPerChild(200); },
      [] { return SecondsPerChild(20); });
}
