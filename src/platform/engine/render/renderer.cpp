/*
 * Keeps the list of enabled renderers, turns shared materials into private copies on request and
 * remembers when a renderer was last seen. OnEnable and OnDisable keep place_ equal to the
 * renderer's index in that list, which lets it leave without a search.
 */
#include "platform/engine/render/renderer.h"

#include <algorithm>

#include "base/immortal.h"
#include "platform/engine/render/built_in_shaders.h"
#include "platform/engine/scene/time.h"

namespace OrvanEngine {
namespace {

struct Renderers {
  std::vector<Renderer*> enabled;
  Ref<Material> sprite_material;
};

Renderers& TheRenderers() { return base::Immortal<Renderers>(); }

}  // namespace

Ref<Material> Renderer::get_sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::set_sharedMaterial(Ref<Material> material) {
  if (materials_.empty()) materials_.emplace_back();
  materials_.front() = std::move(material);
}

Ref<Material> Renderer::get_material() {
  if (!materials_.empty()) MakeOwn(materials_.front());
  return get_sharedMaterial();
}

const std::vector<Ref<Material>>& Renderer::get_materials() {
  for (Ref<Material>& material : materials_) MakeOwn(material);
  return materials_;
}

// Copies a material unless it is already this renderer's own. Two entries sharing one material end
// up with two separate copies.
void Renderer::MakeOwn(Ref<Material>& material) {
  const auto is_it = [&](const WeakRef<Material>& own) { return material == own.untyped(); };
  if (!material || std::ranges::any_of(own_materials_, is_it)) return;

  material = MakeRef<Material>(material);
  material->set_name(material->get_name() + " (Instance)");
  // Forgets copies that no longer exist, so the list does not grow with every replacement.
  std::erase_if(own_materials_, [](const WeakRef<Material>& own) { return !own; });
  own_materials_.emplace_back(material);
}

void Renderer::DefaultToSpriteMaterial() {
  if (!materials_.empty()) return;
  Ref<Material>& material = TheRenderers().sprite_material;
  if (!material) material = MakeRef<Material>(Shader::Find(kSpriteShader));
  set_sharedMaterial(material);
}

bool Renderer::get_isVisible() const {
  const int frame = Time::get_frameCount();
  // last_seen_frame_ starts at -2 so that in frame 0, where frame - 1 is -1, an unseen renderer
  // does not count as visible.
  return get_isActiveAndEnabled() && (last_seen_frame_ == frame || last_seen_frame_ == frame - 1);
}

void Renderer::MarkSeen() { last_seen_frame_ = Time::get_frameCount(); }

std::span<Renderer* const> Renderer::enabled() { return TheRenderers().enabled; }

void Renderer::OnEnable() {
  place_ = TheRenderers().enabled.size();
  TheRenderers().enabled.push_back(this);
}

void Renderer::OnDisable() {
  std::vector<Renderer*>& list = TheRenderers().enabled;
  // The last renderer fills the gap. Removing A from [A, B, C] gives [C, B], with C's place_ now
  // 0; the last one itself is just moved onto its own place.
  list[place_] = list.back();
  list[place_]->place_ = place_;
  list.pop_back();
}

}  // namespace OrvanEngine
