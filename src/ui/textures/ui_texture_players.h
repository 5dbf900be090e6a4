#pragma once

#include <vector>

#include "resources/textures/texture_info.h"
#include "ui/textures/ui_texture.h"

namespace client {

/// A flip-book on the texture widget of its object. Unless it loops, it hides the object at the
/// end.
class UITextureAnimation : public OrvanEngine::ScriptComponent {
 public:
  std::vector<Ref<OrvanEngine::Texture>> m_Textures;
  bool mLoop = false;
  int mFPS = 0;  ///< Below 1, it turns a page in every frame.

 protected:
  void Awake() override { m_UITexture = GetComponent<UITexture>(); }

 private:
  void Update() override;

  Handle<UITexture> m_UITexture;
  float mDelta = 0;
  std::size_t mIndex = 0;
};

/// Shows textures by path, each from its time on. It starts over whenever it is enabled.
class UITexturePlayer : public OrvanEngine::ScriptComponent {
 public:
  Handle<UITexture> mTexture;
  std::vector<Ref<TextureInfo>> mTextureInfos;
  bool Loop = false;

 protected:
  void OnEnable() override { Rewind(); }
  void Start() override;

 private:
  void Update() override;
  void Rewind();

  float beginTime = 0;    // Since the sequence began.
  std::size_t index = 0;  // Of the next entry.
};

}  // namespace client
