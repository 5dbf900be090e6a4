#pragma once

#include "platform/engine/render/image_effect.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/shader.h"

namespace client {

/// The base of the camera's image effects: it owns the effect's material, which it makes on first
/// use and destroys with itself. Without a working shader the picture passes through unchanged.
class PostEffectBase : public OrvanEngine::ImageEffect {
 public:
  Ref<OrvanEngine::Shader> shader;  ///< Authored, or loaded when the effect is made.

  /// Made from `shader` on first use; none while the shader is missing or unsupported.
  Ref<OrvanEngine::Material> get__Material();

  SK_HOST_SECTION;

  /// None for a missing or unsupported shader.
  static Ref<OrvanEngine::Material> GenerateMaterial(const Ref<OrvanEngine::Shader>& shader);

 protected:
  /// Loads the shader of that path when none was authored.
  void LoadShader(const char* path);

  void OnDestroy() override;

  /// Copies the picture when there is no material; true when it did.
  static bool PassThrough(const OrvanEngine::Material* material, OrvanEngine::RenderTexture& source,
                          OrvanEngine::RenderTexture& destination);

 private:
  Ref<OrvanEngine::Material> _material;
};

}  // namespace client
