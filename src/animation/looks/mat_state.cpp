/*
 * Puts a look on a flattened list of materials, keeps what is needed to take it off, and counts
 * its time down. Lists are matched by index, so a missing material still takes a slot. Nothing
 * here removes the look when the time runs out.
 */
#include "animation/looks/mat_state.h"

#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

MatShaderGroup::MatShaderGroup(const std::vector<Handle<Renderer>>& rdrList) {
  for (const Handle<Renderer> renderer : rdrList) {
    if (!renderer) continue;
    for (const Ref<Material>& material : renderer->get_materials()) {
      mats.push_back(material);
      shaders.push_back(material ? material->get_shader() : nullptr);
    }
  }
  size = static_cast<int>(mats.size());
}

MatState::MatState(const MatShaderGroup& _group, Ref<MaterialParameterAsset> _mparaAsset,
                   bool permanent)
    : group(&_group),
      mpara(MaterialParameter::MaterialParameterFactory(_mparaAsset)),
      mparaAsset(std::move(_mparaAsset)) {
  Renew(permanent);
}

void MatState::Renew(bool permanent) {
  insertTime = Time::get_realtimeSinceStartup();
  duration = permanent ? kPermanent : mparaAsset->duration;
  prio = mparaAsset->priority;
}

void MatState::Apply() {
  shaders.assign(group->mats.size(), nullptr);
  for (std::size_t i = 0; i < group->mats.size(); ++i) {
    Material* const material = group->mats[i].get();
    if (!material) continue;
    // Read before the look swaps the shader. Applying twice without a Restore between would record
    // the look's own shader.
    shaders[i] = material->get_shader();
    if (mpara) mpara->Apply(material);
  }
}

void MatState::Restore() {
  if (!mpara) return;
  // A state that was never applied has no shaders, so the loop does nothing.
  for (std::size_t i = 0; i < group->mats.size() && i < shaders.size(); ++i) {
    if (Material* const material = group->mats[i].get()) mpara->Restore(material, shaders[i]);
  }
}

void MatState::RestoreColor() {
  if (!mpara) return;
  for (std::size_t i = 0; i < group->mats.size() && i < shaders.size(); ++i) {
    if (Material* const material = group->mats[i].get()) mpara->RestoreColor(material, shaders[i]);
  }
}

// At 1e30 a float cannot register a frame's time, so a permanent state keeps its value.
void MatState::Update() { duration -= Time::get_deltaTime(); }

}  // namespace client
