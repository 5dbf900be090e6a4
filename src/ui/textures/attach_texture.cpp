/*
 * Shows the texture at a path on a UITexture, on waking and when the path changes, and stretches a
 * full-width one on tall screens.
 */
#include "ui/textures/attach_texture.h"

#include "base/log.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/game_object.h"
#include "ui/textures/ui_texture.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kDesignWidth = 720;
constexpr int kTallestDesign = 1656;
constexpr float kTallScreen = 2.3f;  // Height over width.
constexpr float kTallMargin = 0.03f;

}  // namespace

void AttachTexture::Awake() {
  if (mTexturePath.empty()) return;
  if (!mTexture) mTexture = get_gameObject()->GetComponent<UITexture>();
  // Waking goes on after this, but ChangedCurrentTexture returns at once without a texture.
  if (!mTexture) base::LogError("Need uitexture");
  mRealPath = RealPathFolder + mTexturePath;
  ChangedCurrentTexture(mRealPath);
}

void AttachTexture::set_TexturePath(const std::string& path) {
  if (path == mTexturePath) return;
  mTexturePath = path;
  mRealPath = RealPathFolder + path;
  ChangedCurrentTexture(mRealPath);
}

void AttachTexture::ChangedCurrentTexture(const std::string& path) {
  if (!mTexture) return;
  mTexture->SetMainTextureByPath(path, false);
  // Comes before the size checks below, which read the dimensions that this leaves.
  if (FixTexSize) mTexture->MakePixelPerfect();

  const float ratio =
      static_cast<float>(Screen::get_height()) / static_cast<float>(Screen::get_width());
  if (mTexture->get_width() != kDesignWidth || mTexture->get_height() < kTallestDesign ||
      !(ratio > kTallScreen)) {
    return;
  }
  // A 720 by 1680 screen has a ratio of about 2.333, so with a local y of 0 the height comes to
  // about 1701.6.
  const float height =
      (ratio + kTallMargin) * kDesignWidth + get_transform()->get_localPosition().y;
  mTexture->set_Dimensions({static_cast<float>(kDesignWidth), height});
}

}  // namespace client
