#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/script_component.h"

namespace client {

class UISprite;

/// One frame of a flip-book.
struct SK_VALUE spriteAnimationData {
  std::string spriteName;
  std::string audioPath;  ///< Played as the frame shows; empty for none.
  float time = 0;         ///< Seconds it stays; a negative time stops the book on it.
  float width = 0;
  float height = 0;
};

/// Plays a looping flip-book of sprite names on one sprite, each frame with its size and sound.
/// The index moves before each frame shows, so the first update shows the second frame. A book
/// without frames shows nothing.
class UISpriteAni : public OrvanEngine::ScriptComponent {
 public:
  Handle<UISprite> m_curSprite;
  SK_TRANSIENT int curIndex = 0;
  std::vector<spriteAnimationData> animationList;
  SK_TRANSIENT int aniCount = 1;  ///< The frame count, from the start on.
  SK_TRANSIENT float goTime = 0;  ///< Seconds left on the frame shown.

 private:
  void Start() override;
  void Update() override;
  void ShowNextFrame();
};

}  // namespace client
