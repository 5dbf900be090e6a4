#pragma once

#include <string>

#include "platform/engine/scene/script_component.h"

namespace client {

class UITexture;

/// Sets the image of a texture widget by a path below `RealPathFolder`, when it wakes and whenever
/// `TexturePath` changes. On a very tall portrait screen a full-screen picture of 720 x 1656 or
/// more is stretched to the screen's height.
class AttachTexture : public OrvanEngine::ScriptComponent {
 public:
  Handle<UITexture> mTexture;  ///< The texture widget on its object, if none.
  bool FixTexSize = false;     ///< Makes the widget the size of the image.
  std::string RealPathFolder = "UI/Texture/";

  const std::string& get_TexturePath() const { return mTexturePath; }
  void set_TexturePath(const std::string& path);
  /// Loads the image at the path, as it stands, into the widget.
  void ChangedCurrentTexture(const std::string& path);

 protected:
  void Awake() override;

 private:
  SK_AUTHORED std::string mTexturePath;
  std::string mRealPath;
};

}  // namespace client
