#pragma once

#include <span>
#include <vector>

#include "platform/engine/math/bounds.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/behaviour.h"

namespace OrvanEngine {

class Camera;

/// Draws its object for every camera that sees it, while it is enabled and the object is active.
///
/// Material i draws sub-mesh i; further materials draw the last sub-mesh again, and an empty entry
/// draws nothing.
class Renderer : public Behaviour {
 public:
  /// The materials as they are, perhaps shared with other renderers.
  Ref<Material> get_sharedMaterial() const;
  void set_sharedMaterial(Ref<Material> material);
  const std::vector<Ref<Material>>& get_sharedMaterials() const { return materials_; }
  void set_sharedMaterials(const std::vector<Ref<Material>>& materials) { materials_ = materials; }

  /// Reading first replaces a shared material by a copy, named "... (Instance)", that is this
  /// renderer's own. Writing is as for the shared ones.
  Ref<Material> get_material();
  void set_material(Ref<Material> material) { set_sharedMaterial(std::move(material)); }
  const std::vector<Ref<Material>>& get_materials();
  void set_materials(const std::vector<Ref<Material>>& materials) { materials_ = materials; }

  /// A higher one is drawn later; see docs/rendering.md.
  int get_sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int order) { sortingOrder_ = order; }

  /// The box around what it draws, in world space.
  virtual Bounds get_bounds() = 0;

  /// Whether a camera saw it in this frame or the one before.
  bool get_isVisible() const;

  SK_HOST_SECTION;

  /// Those that are enabled on active objects, in no order.
  static std::span<Renderer* const> enabled();

  /// What to draw now for a camera that has just asked for the bounds.
  virtual Geometry GetGeometry(const Camera& camera) = 0;

  void MarkSeen();

 protected:
  Renderer() = default;

  /// For the kinds that need no authored material: without any, takes that of all plain sprites.
  void DefaultToSpriteMaterial();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void MakeOwn(Ref<Material>& material);

  SK_AUTHORED std::vector<Ref<Material>> materials_;
  SK_AUTHORED int sortingOrder_ = 0;
  std::vector<WeakRef<Material>> own_materials_;
  std::size_t place_ = 0;  // In enabled().
  int last_seen_frame_ = -2;
};

}  // namespace OrvanEngine
