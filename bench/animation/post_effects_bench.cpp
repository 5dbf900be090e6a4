/*
 * Compares three full-screen effects with a plain blit of the same frame, in time, and counts what
 * they allocate once warm. The effects are components on one object, but no frame loop runs:
 * OnRenderImage is called directly with a source and a destination image. Timed work ends by
 * reading a pixel back, so that it includes the device's drawing and not just the issuing of
 * commands.
 */
#include "animation/post-effects/bloom_control.h"
#include "animation/post-effects/blur.h"
#include "animation/post-effects/color_adjust_effect.h"
#include "platform/engine/render/graphics.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/window/window.h"
#include "support/bench.h"
#include "support/resources/test_pack.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// A frame's picture and the image to fill, and a way to wait until the device has drawn.
struct Frame {
  Frame() {
    // The image members below are initialised before this body runs, so source already exists when
    // the four-pixel picture is stretched over it.
    const Ref<Texture2D> picture = Texture2D::New(2, 2);
    picture->SetPixels(
        {Color::get_red(), Color::get_white(), Color::get_black(), Color::get_cyan()});
    picture->Apply();
    Graphics::Blit(*picture, source);
  }

  /// Reading a pixel waits for everything drawn before it.
  void Finish() const { destination->Read({0, 0, 1, 1}); }

  Ref<RenderTexture> source = RenderTexture::New(kWidth, kHeight, 0);
  Ref<RenderTexture> destination = RenderTexture::New(kWidth, kHeight, 0);
};

template <class Effect>
void CompareWithABlit(const char* what, double target, Effect& effect) {
  Frame frame;
  const auto apply = [&] {
    effect.OnRenderImage(*frame.source, *frame.destination);
    frame.Finish();
  };
  apply();  // Its material and its images are made in the first frame.
  // Both sides end with the same one-pixel read, so its cost weighs on both and the ratio leans
  // towards 1.
  bench::ReportRatio(what, target, {apply}, {[&] {
                       Graphics::Blit(*frame.source, frame.destination);
                       frame.Finish();
                     }});
  // Only the effect's own call is counted here; the read in Finish is left out.
  bench::ReportAllocations(std::string(what) + ", after its first frame",
                           [&] { effect.OnRenderImage(*frame.source, *frame.destination); });
}

SK_BENCHMARK(PostEffects) {
  const test::TestPack pack({}, test::Content::kWith);
  // The effects draw between the render textures of Frame, so the window's small size does not set
  // the amount of work.
  Window window({.width = 64, .height = 64, .headless = true});
  const Handle<GameObject> eye = GameObject::New();

  CompareWithABlit("the colour adjustment of a 1280 x 720 frame, against a blit", 1.5,
                   *eye->AddComponent<ColorAdjustEffect>());
  CompareWithABlit("bloom, low and once, against a blit", 3, *eye->AddComponent<BloomControl>());
  CompareWithABlit("blur, halved and once, against a blit", 3, *eye->AddComponent<Blur>());
}

}  // namespace
}  // namespace client
