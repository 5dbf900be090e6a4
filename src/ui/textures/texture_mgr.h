#pragma once

#include <string>

#include "base/text.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/web/web_request.h"
#include "script-host/support/singleton.h"
#include "ui/textures/ui_texture.h"

namespace client {

/// Makes the materials of interface pictures that are in no atlas, and caches each under its path
/// or URL. A cached material keeps the shader that it was first asked for with, and lasts until it
/// is released.
class TextureMgr : public Singleton<TextureMgr> {
 public:
  using MaterialRef = Ref<OrvanEngine::Material>;

  enum class TextureResizeType {
    NotResize = 0,
    ResizeBasedOnOrigin = 1,  ///< To the picture's size.
    ResizeBasedOnWidth = 2,   ///< Keeps the width, and takes the picture's proportions.
    ResizeBasedOnHeight = 3,
  };

  /// From the pack's "Textures/<path>.png" when transparent, else ".jpg". A missing file gives a
  /// texture of one pixel, and no message.
  MaterialRef LoadTexture(const std::string& path, bool transparent);
  MaterialRef LoadTextureWithShader(const std::string& shaderName, const std::string& path,
                                    bool transparent);
  MaterialRef BaseLoadTexture(Ref<OrvanEngine::Shader> s, const std::string& path,
                              bool transparent);

  /// The same, and shows it in the widget.
  MaterialRef LoadResizeTexture(UITexture& texture, const std::string& shaderName,
                                const std::string& path, bool transparent, TextureResizeType type);
  void ResizeUITexture(const OrvanEngine::Material& newMat, UITexture& texture,
                       TextureResizeType resizeType);

  /// From a finished download. The first replaces what is cached under the URL, and destroys that;
  /// the other two return it.
  MaterialRef LoadNetTexture(const std::string& url, const OrvanEngine::WebRequest& www);
  MaterialRef LoadNetTextureByWWW(const std::string& url, const OrvanEngine::WebRequest& www);
  MaterialRef LoadNetTexturePlus(const std::string& url, const std::string& shaderName,
                                 const base::Bytes& pngByte);

  MaterialRef GetPoolTexture(const std::string& url) const;
  bool CheckIfInMgr(MaterialRef mat) const;

  /// Destroys the material and its texture.
  void ReleaseMaterial(const std::string& textname);
  void ReleaseAll(bool isDestroy);

  /// Gives the renderer the sprite of that path, or none.
  void SetSpriteRenderSpr(OrvanEngine::SpriteRenderer& sr, const std::string& path);

  SK_HOST_SECTION;

  static constexpr char kDefaultShader[] = "Shader/VEXA/Shaders/Unlit - Transparent Colored";

  /// LoadNetTexturePlus for a picture that is decoded already.
  MaterialRef LoadNetImage(const std::string& url, const std::string& shaderName,
                           OrvanEngine::Image image);

 private:
  MaterialRef Cache(const std::string& key, Ref<OrvanEngine::Shader> shader,
                    Ref<OrvanEngine::Texture> texture);

  base::TextMap<MaterialRef> mTextures;
};

}  // namespace client
