/*
 * Swaps a renderer's shared material or the main texture of another renderer's own material. The
 * two calls use separate handles: one found on waking, the other assigned from outside.
 */
#include "animation/looks/material_change.h"

#include "platform/engine/render/texture.h"
#include "resources/loader/res_loader.h"

namespace client {

using namespace OrvanEngine;

void MaterialChange::Awake() { render = GetComponent<Renderer>(); }

Handle<MaterialChange> MaterialChange::Add(Handle<GameObject> obj) {
  return obj ? obj->GetOrAddComponent<MaterialChange>() : nullptr;
}

void MaterialChange::ChangeMat(const std::string& mat) {
  // Does nothing until Awake has found a renderer.
  if (render) render->set_sharedMaterial(Cast<Material>(ResLoader::Load(mat)));
}

void MaterialChange::ChangeTex(const std::string& texpath) {
  if (!meshRender) return;
  if (const Ref<Material> own = meshRender->get_material()) {
    own->SetTexture("_MainTex", ResLoader::Load<Texture>(texpath));
  }
}

}  // namespace client
