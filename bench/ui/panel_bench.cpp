/*
 * Counts the sorts, uploads, draws and allocations of a panel of small sprites, and times how the
 * cost of moving one grows with their number. NewScreen builds the panel for both benchmarks, and
 * MoveAll shifts every sprite and steps a frame. The drawn screen opens a headless window first,
 * since its counters come from the current graphics device.
 */
#include "platform/engine/render/camera.h"
#include "platform/engine/render/graphics_device.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/window/window.h"
#include "support/bench.h"
#include "ui/common/vexa_tools.h"
#include "ui/panels/ui_panel.h"
#include "ui/sprites/ui_sprite.h"

namespace {

using namespace client;
using namespace OrvanEngine;

// This is both the number of depths and the number of draws expected. It must stay even: depths 0
// to 3 then take atlases 0, 1, 0, 1, and no depth mixes the two.
constexpr int kRuns = 4;

Ref<UIAtlas> NewAtlas() {
  const auto material = MakeRef<Material>(Shader::Find("Sprites/Default"));
  material->set_mainTexture(MakeRef<Texture2D>(4, 4));
  const Handle<UIAtlas> atlas = VEXATools::AddChild<UIAtlas>(nullptr);
  atlas->set_spriteMaterial(material);
  atlas->set_spriteList({MakeRef<UIAtlas::Sprite>()});
  return atlas;
}

/// Small sprites of two atlases, which take turns by depth.
Handle<UIPanel> NewScreen(int widgets) {
  const Ref<UIAtlas> atlases[] = {NewAtlas(), NewAtlas()};
  const Handle<UIPanel> panel = VEXATools::AddChild<UIPanel>(nullptr);
  for (int i = 0; i < widgets; ++i) {
    const Handle<UISprite> sprite = VEXATools::AddChild<UISprite>(panel->get_gameObject());
    sprite->set_atlas(atlases[i % 2]);
    sprite->set_depth(i % kRuns);
    sprite->SetDimesions(2, 2);
    // The sprites fill rows of 64 from (-32, -32). Sprite 999 is in row 15, at x 7 and y -17.
    sprite->set_Position(Vector3(i % 64 - 32, i / 64 - 32, 1));
  }
  return panel;
}

void MoveAll(const UIPanel& panel) {
  for (Transform* child : panel.get_transform()->children()) {
    const Vector3 position = child->get_localPosition();
    // Depth along z flips between 1 and 2, so every call is a real move, and two calls bring the
    // sprites back without drifting.
    child->set_localPosition({position.x, position.y, 3 - position.z});
  }
  FrameLoop::Step();
}

/// Without a window: this is the toolkit's own cost, not the rasteriser's.
double SecondsPerMovedWidget(int widgets) {
  // This is 4 rounds of 4,000 widgets or 64 rounds of 250, so both sizes move exactly as many.
  constexpr int kMoves = 16'000;
  const Handle<UIPanel> panel = NewScreen(widgets);
  for (int i = 0; i < 3; ++i) MoveAll(*panel);
  const double seconds = bench::Seconds([&] {
    for (int moved = 0; moved < kMoves; moved += widgets) MoveAll(*panel);
  });
  FrameLoop::Shutdown();
  return seconds / kMoves;
}

}  // namespace

SK_BENCHMARK(DrawnScreen) {
  const Window window({.width = 128, .height = 128, .headless = true});
  const Handle<Camera> camera = VEXATools::AddChild<Camera>(nullptr);
  camera->set_orthographic(true);
  camera->set_orthographicSize(64);

  const Handle<UIPanel> panel = NewScreen(1000);
  for (int i = 0; i < 3; ++i) FrameLoop::Step();
  // The count covers the panel's whole life, so it is read before anything else can cause a sort.
  bench::Report("sorts after adding 1,000 widgets in a frame", panel->sort_count(), 1);

  const GraphicsDevice::Counters& counters = GraphicsDevice::current()->counters();
  // The reference above follows the live counters, while this is a copy. Their difference is what
  // the single step below adds.
  const GraphicsDevice::Counters before = counters;
  FrameLoop::Step();
  bench::Report("uploads of a still screen of 1,000 widgets", counters.uploads - before.uploads, 0);
  bench::Report("its draws, for 4 runs of equal material", counters.draws - before.draws, kRuns);
  bench::ReportAllocations("a still screen of 1,000 widgets", [] { FrameLoop::Step(); });
  bench::ReportAllocations("moving 1,000 widgets", [&] { MoveAll(*panel); });
  FrameLoop::Shutdown();
}

SK_BENCHMARK(MovingWidgets) {
  bench::ReportCostRatio(
      "moving a widget among 4,000, against among 250", 1.3,
      [] { return SecondsPerMovedWidget(4000); }, [] { return SecondsPerMovedWidget(250); });
}
