#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class UISprite;

/// Steps the sprite on its object through the images of its atlas whose names start with
/// `namePrefix`, in the order of their names as strings, sizing it to each. Unless it loops, it
/// destroys its object once the last image has been shown. It needs two images or more.
class UISpriteAnimation : public OrvanEngine::ScriptComponent {
 public:
  bool mLoop = false;
  /// Multiplies the image's pixel size when the object's scale takes it.
  OrvanEngine::Vector2 Scale = {1, 1};

  int get_framesPerSecond() const { return mFPS; }
  void set_framesPerSecond(int fps) { mFPS = fps; }
  const std::string& get_namePrefix() const { return mPrefix; }
  void set_namePrefix(const std::string& prefix);
  void RebuildSpriteList();

  SK_HOST_SECTION;

  const std::vector<std::string>& frames() const { return mSpriteNames; }

 protected:
  void Start() override { RebuildSpriteList(); }
  void Update() override;

 private:
  void ShowFrame();

  SK_AUTHORED int mFPS = 30;
  SK_AUTHORED std::string mPrefix;
  Handle<UISprite> mSprite;
  float mDelta = 0;
  int mIndex = 0;
  std::vector<std::string> mSpriteNames;
};

}  // namespace client
