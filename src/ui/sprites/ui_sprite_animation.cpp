/*
 * Advances through a sorted list of image names by accumulated frame time. Update moves mIndex at
 * most one step per call, and ShowFrame gives that name to the sprite before measuring it.
 */
#include "ui/sprites/ui_sprite_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/mathf.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "ui/sprites/ui_sprite.h"

namespace client {

using namespace OrvanEngine;

void UISpriteAnimation::set_namePrefix(const std::string& prefix) {
  if (prefix == mPrefix) return;
  mPrefix = prefix;
  RebuildSpriteList();
}

void UISpriteAnimation::RebuildSpriteList() {
  if (!mSprite) mSprite = get_gameObject()->GetComponent<UISprite>();
  mSpriteNames.clear();
  if (!mSprite || !mSprite->get_atlas()) return;
  for (const Ref<UIAtlas::Sprite>& record : mSprite->get_atlas()->get_spriteList()) {
    if (record->name.starts_with(mPrefix)) mSpriteNames.push_back(record->name);
  }
  // As strings, "walk10" sorts before "walk2", so numbers need leading zeros to play in order.
  std::ranges::sort(mSpriteNames);
}

void UISpriteAnimation::Update() {
  if (mSpriteNames.size() < 2) return;
  mDelta += Time::get_deltaTime();
  // A rate of 0 or less gives a period of 0, which steps on every update once time has passed.
  const float period = mFPS > 0 ? 1.0f / static_cast<float>(mFPS) : 0;
  if (!(period < mDelta)) return;

  // The rest is carried over: with a period of 0.1, 0.25 leaves 0.15 and the next update steps
  // again.
  mDelta = period > 0 ? mDelta - period : 0;
  // Also catches an index left over from a longer list, which RebuildSpriteList does not reset.
  if (++mIndex >= static_cast<int>(mSpriteNames.size())) {
    mIndex = 0;
    if (!mLoop) Object::Destroy(get_gameObject());  // At the end of the frame.
  }
  ShowFrame();
}

void UISpriteAnimation::ShowFrame() {
  mSprite->set_spriteName(mSpriteNames[mIndex]);
  if (const Ref<Texture2D> texture = Cast<Texture2D>(mSprite->get_mainTexture())) {
    const auto pixels = [&](float part, int whole) {
      mSprite->UpdateUVs();
      return Mathf::Round(std::abs(part * static_cast<float>(whole)));
    };
    const float width = pixels(mSprite->get_outerUV().width, texture->get_width()) * Scale.x;
    const float height = pixels(mSprite->get_outerUV().height, texture->get_height()) * Scale.y;
    get_transform()->set_localScale({width, height, 1});
  }
  mSprite->MakePixelPerfect();
}

}  // namespace client
