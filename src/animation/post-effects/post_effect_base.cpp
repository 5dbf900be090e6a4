/*
 * Makes an effect's material on demand from its shader and destroys it with the component;
 * PassThrough copies the picture as it is when there is no material to draw with.
 */
#include "animation/post-effects/post_effect_base.h"

#include "platform/engine/render/graphics.h"
#include "resources/loader/res_loader.h"

namespace client {

using namespace OrvanEngine;

Ref<Material> PostEffectBase::get__Material() {
  // A null result is not remembered, so each call tries again until the shader is there and
  // supported.
  if (!_material) _material = GenerateMaterial(shader);
  return _material;
}

Ref<Material> PostEffectBase::GenerateMaterial(const Ref<Shader>& shader) {
  if (!shader || !shader->get_isSupported()) return nullptr;
  // The component's reference keeps it through the engine's sweeps of unused assets.
  return Material::New(shader);
}

void PostEffectBase::LoadShader(const char* path) {
  if (!shader) shader = Cast<Shader>(ResLoader::LoadAsset(path));
}

void PostEffectBase::OnDestroy() {
  if (_material) Object::DestroyImmediate(_material.get());
  _material = nullptr;
}

bool PostEffectBase::PassThrough(const Material* material, RenderTexture& source,
                                 RenderTexture& destination) {
  if (material) return false;
  Graphics::Blit(source, &destination);
  return true;
}

}  // namespace client
