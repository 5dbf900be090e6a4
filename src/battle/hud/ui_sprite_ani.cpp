/*
 * Plays a looping list of sprite frames: Update counts `goTime` down, and ShowNextFrame sets the
 * next frame's image, size, sound and duration.
 */
#include "battle/hud/ui_sprite_ani.h"

#include "platform/engine/scene/time.h"
#include "sound/sources/audio_manager.h"
#include "ui/sprites/ui_sprite.h"

namespace client {

using namespace OrvanEngine;

void UISpriteAni::Start() { aniCount = static_cast<int>(animationList.size()); }

void UISpriteAni::Update() {
  // A negative time stops the playing, so a frame with a negative `time` stays on show.
  if (goTime < 0) return;
  goTime -= Time::get_deltaTime();
  if (goTime <= 0) ShowNextFrame();
}

void UISpriteAni::ShowNextFrame() {
  // The list may have changed since the start; a book without frames has nothing to show.
  if (aniCount <= 0 || animationList.empty()) return;
  // Advances before showing: with 3 frames, index 2 is followed by 0.
  curIndex = (curIndex + 1) % aniCount;
  if (static_cast<std::size_t>(curIndex) >= animationList.size()) curIndex = 0;
  const spriteAnimationData& frame = animationList[curIndex];
  goTime = frame.time;
  if (m_curSprite) {
    m_curSprite->set_spriteName(frame.spriteName);
    m_curSprite->set_Dimensions({frame.width, frame.height});
  }
  if (!frame.audioPath.empty()) AudioManager::Instance().PlayAudio(frame.audioPath, nullptr, 0.0f);
}

}  // namespace client
