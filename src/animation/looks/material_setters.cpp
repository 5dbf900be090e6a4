/*
 * Writes shader properties, render queue and sorting order straight from calls, keeping no state
 * between them. ShaderChangeCtrl's material writers all fetch the material through Own() and do
 * nothing when it is null, while the sorting order goes to the sprite itself. The guide overlay
 * methods turn whole hundredths into shader units with Units before writing. TextureMatSetter acts
 * once, in Start.
 */
#include "animation/looks/material_setters.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/engine/render/skinned_mesh_renderer.h"
#include "ui/textures/ui_texture.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kHundredths = 0.01f;

// Keeps the sign and the fraction: 250 becomes 2.5 and -50 becomes -0.5.
float Units(int hundredths) { return static_cast<float>(hundredths) * kHundredths; }

}  // namespace

void ChangePlayerShadow::ChangePlayShadow(Handle<GameObject> player) {
  if (!player) return;
  for (const Handle<SkinnedMeshRenderer> skin :
       player->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
    if (const Ref<Material> own = skin->get_material()) own->SetFloat("_ScaleSize", shadowValue);
  }
}

Ref<Material> ShaderChangeCtrl::Own() const { return sprite ? sprite->get_material() : nullptr; }

void ShaderChangeCtrl::ChangeShaderFloatValue(const std::string& name, float value) {
  if (const Ref<Material> own = Own()) own->SetFloat(name, value);
}

void ShaderChangeCtrl::ChangeShaderIntValue(const std::string& name, int value) {
  if (const Ref<Material> own = Own()) own->SetInt(name, value);
}

void ShaderChangeCtrl::ChangeShaderStringValue(const std::string& name, int value) {
  ChangeShaderIntValue(name, value);
}

void ShaderChangeCtrl::SetNewGuidShow(int shape, int posX, int posY, int rangeX, int rangeY) {
  const Ref<Material> own = Own();
  if (!own) return;
  own->SetInt("_CastType", shape);
  own->SetFloat("_CastPosX", Units(posX));
  own->SetFloat("_CastPosY", Units(posY));
  own->SetFloat("_CastRangeX", Units(rangeX));
  own->SetFloat("_CastRangeY", Units(rangeY));
  // Properties stay on the material between calls, so a second place left by SetNewGuidShowCombine
  // would remain without these two writes.
  own->SetFloat("_CastOtherPosX", 0);
  own->SetFloat("_CastOtherPosY", 0);
}

void ShaderChangeCtrl::SetNewGuidShowCombine(int shape, int posX, int posY, int posXX, int posYY,
                                             int rangeX, int rangeY) {
  const Ref<Material> own = Own();
  if (!own) return;
  own->SetInt("_CastType", shape);
  own->SetFloat("_CastPosX", Units(posX));
  own->SetFloat("_CastPosY", Units(posY));
  own->SetFloat("_CastOtherPosX", Units(posXX));
  own->SetFloat("_CastOtherPosY", Units(posYY));
  own->SetFloat("_CastRangeX", Units(rangeX));
  own->SetFloat("_CastRangeY", Units(rangeY));
}

void ShaderChangeCtrl::SetRendererQueue(int rendererQueue, int addQueue) {
  const Ref<Material> own = Own();
  if (!own) return;
  // The sum is taken in 64 bits, since two ints can overflow one: 2147483647 + 1 is held at
  // 2147483647.
  own->set_renderQueue(static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{rendererQueue} + addQueue,
                               std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
  // The sprite needs no check here, because Own() returns a material only through a set sprite.
  sprite->set_sortingOrder(0);
}

void ShaderChangeCtrl::SetRendererSortingOrder(int sortingOrder) {
  if (sprite) sprite->set_sortingOrder(sortingOrder);
}

void TextureMatSetter::Start() {
  // Without both handles the widget keeps the material it has.
  if (tex && mat) tex->set_material(Material::New(mat));
}

}  // namespace client
