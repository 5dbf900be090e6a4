/*
 * Casts a ray by trying each enabled collider in turn, in one loop shared by the nearest-hit and
 * all-hits queries.
 */
#include "platform/engine/physics/physics.h"

#include <algorithm>

#include "platform/engine/scene/layer_mask.h"

namespace OrvanEngine {
namespace {

bool IsNearer(const RaycastHit& a, const RaycastHit& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  // Ids settle ties because the sort is not stable and the list follows the order of enabling.
  return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

template <class Visitor>
void ForEachHit(Ray ray, float max_distance, int layer_mask, Visitor visit) {
  // With a unit direction, hit distances are in world units and can be compared with
  // `max_distance`.
  ray.direction.Normalize();  // Its field is open to anyone.
  for (Collider* const collider : Collider::Active()) {
    if (!LayerMask::Contains(layer_mask, collider->layer())) continue;
    const std::optional<RaycastHit> hit = collider->Intersect(ray);
    if (hit && hit->distance <= max_distance) visit(*hit);
  }
}

}  // namespace

bool Physics::Raycast(Ray ray, RaycastHit& hit, float max_distance, int layer_mask) {
  // An empty collider marks that no candidate has been taken yet, so whatever the caller left here
  // must go first.
  hit = {};
  ForEachHit(ray, max_distance, layer_mask, [&](const RaycastHit& candidate) {
    if (!hit.collider || IsNearer(candidate, hit)) hit = candidate;
  });
  return static_cast<bool>(hit.collider);
}

std::vector<RaycastHit> Physics::RaycastAll(Ray ray, float max_distance, int layer_mask) {
  std::vector<RaycastHit> hits;
  ForEachHit(ray, max_distance, layer_mask, [&](const RaycastHit& hit) { hits.push_back(hit); });
  std::ranges::sort(hits, IsNearer);
  return hits;
}

}  // namespace OrvanEngine
