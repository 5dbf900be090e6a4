/*
 * Keeps the active render target and a pool of temporary ones, and resizes and reads back single
 * targets. GetTemporary lends out a pooled texture or makes one, ReleaseTemporary marks it free,
 * and AgeTemporaries drops those left idle.
 */
#include "platform/engine/render/render_texture.h"

#include <algorithm>
#include <vector>

#include "base/error.h"
#include "base/immortal.h"
#include "platform/engine/render/graphics_device.h"
#include "platform/engine/render/screen.h"

namespace OrvanEngine {
namespace {

constexpr int kMaxIdleFrames = 15;

struct Temporary {
  Ref<RenderTexture> texture;
  bool lent = true;
  int idle_frames = 0;
};

struct Targets {
  Ref<RenderTexture> active;
  std::vector<Temporary> temporaries;
};

Targets& TheTargets() { return base::Immortal<Targets>(); }

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth) : depth_(depth) {
  SetSize(width, height);
  set_wrapMode(TextureWrapMode::Clamp);
}

Ref<RenderTexture> RenderTexture::get_active() { return TheTargets().active; }

void RenderTexture::set_active(Ref<RenderTexture> texture) {
  TheTargets().active = std::move(texture);
}

RenderTexture& RenderTexture::ActiveOrScreen() {
  return TheTargets().active ? *TheTargets().active : Screen::target();
}

// Only a free texture of exactly this size and depth is reused; otherwise a new one joins the
// pool, already lent.
Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
  for (Temporary& entry : TheTargets().temporaries) {
    RenderTexture* const texture = entry.texture.get();
    if (entry.lent || !texture || texture->get_width() != width ||
        texture->get_height() != height || texture->depth_ != depth) {
      continue;
    }
    // The last borrower may have changed these.
    texture->set_filterMode(FilterMode::Bilinear);
    texture->set_wrapMode(TextureWrapMode::Clamp);
    // Starts a fresh loan: lent is true again and the idle count 0.
    entry = {texture};
    return texture;
  }
  const Ref<RenderTexture> texture = MakeRef<RenderTexture>(width, height, depth);
  TheTargets().temporaries.push_back({texture});
  return texture;
}

// The texture stays in the pool and may be lent out again at once, so the caller must stop using
// it. One that is not from the pool is ignored.
void RenderTexture::ReleaseTemporary(Ref<RenderTexture> texture) {
  for (Temporary& entry : TheTargets().temporaries) {
    if (entry.texture == texture) entry.lent = false;
  }
}

void RenderTexture::AgeTemporaries() {
  std::vector<Temporary>& temporaries = TheTargets().temporaries;
  for (Temporary& entry : temporaries) {
    // One that was dropped without being given back is as good as given back.
    if (!entry.texture || entry.texture->reference_count() == 1) entry.lent = false;
    // Counts only while free; the 16th idle frame exceeds kMaxIdleFrames and the pool lets go of
    // it.
    if (!entry.lent) ++entry.idle_frames;
  }
  std::erase_if(temporaries, [](const Temporary& old) { return old.idle_frames > kMaxIdleFrames; });
}

void RenderTexture::Resize(int width, int height) {
  if (width == get_width() && height == get_height()) return;
  SetSize(width, height);
  Release();
}

Image RenderTexture::Read(PixelRect block) const {
  GraphicsDevice* const device = GraphicsDevice::current();
  if (!device) base::Fail("Cannot read pixels back: there is no window");
  if (block.empty() || !block.FitsIn(get_width(), get_height())) {
    base::Fail("Cannot read pixels outside the {} x {} target", get_width(), get_height());
  }
  Image image = {block.width, block.height};
  // Four bytes a pixel, so a 2 x 3 block takes 24. Starting with sizeof makes the whole product
  // std::size_t rather than int.
  image.rgba.resize(sizeof(Color32) * block.width * block.height);
  device->Read(*this, block, image.rgba);
  return image;
}

}  // namespace OrvanEngine
