/*
 * Registers an obstacle with the map while it is enabled, and compares its transform with the last
 * recorded one in each update. In play, with a map whose generateOnUpdate is set, a change only
 * raises the map's regenerateFlag; otherwise Update keeps the kind of collider in step with
 * shapeType. The outline is read from that collider on request.
 */
#include "avatars/paths/vandrel_obstacle.h"

#include <algorithm>

#include "avatars/paths/vandrel_2d.h"
#include "platform/engine/physics/polygon_collider_2d.h"
#include "platform/engine/scene/application.h"

namespace client {

using OrvanEngine::BoxCollider2D;
using OrvanEngine::PolygonCollider2D;
using OrvanEngine::Vector2;

void VandrelObstacle::Awake() { collider_ = GetComponent<OrvanEngine::Collider2D>(); }

void VandrelObstacle::OnEnable() {
  if (const Handle<Vandrel2D> map = Vandrel2D::get_current()) map->AddObstacle(this);
  // Recorded on enabling, so that the first Update does not take the starting pose for a move.
  Record();
}

void VandrelObstacle::OnDisable() {
  if (const Handle<Vandrel2D> map = Vandrel2D::get_current()) map->RemoveObstacle(this);
}

void VandrelObstacle::Record() {
  const OrvanEngine::Transform& transform = *get_transform();
  lastPosition_ = transform.get_position();
  lastRotation_ = transform.get_rotation();
  lastScale_ = transform.get_localScale();
}

void VandrelObstacle::Update() {
  const Handle<Vandrel2D> map = Vandrel2D::get_current();
  if (OrvanEngine::Application::get_isPlaying() && map && map->generateOnUpdate) {
    const OrvanEngine::Transform& transform = *get_transform();
    if (transform.get_position() != lastPosition_ || !(transform.get_rotation() == lastRotation_) ||
        transform.get_localScale() != lastScale_) {
      map->regenerateFlag = true;
      Record();
    }
    return;
  }
  MatchCollider();
}

void VandrelObstacle::MatchCollider() {
  const bool box = shapeType == ShapeType::Box;
  // Only box or not box is compared: under ShapeType::Polygon any collider other than a box is
  // kept, even one from which get_points reads nothing.
  if (collider_ && (Cast<BoxCollider2D>(collider_.get()) != nullptr) == box) return;
  if (collider_) OrvanEngine::Object::Destroy(collider_);
  collider_ = box ? Handle<OrvanEngine::Collider2D>(owner()->AddComponent<BoxCollider2D>())
                  : Handle<OrvanEngine::Collider2D>(owner()->AddComponent<PolygonCollider2D>());
}

std::optional<std::vector<Vector2>> VandrelObstacle::get_points() {
  if (const auto* box = Cast<BoxCollider2D>(collider_.get())) {
    const Vector2 half = box->get_size() / 2;
    const Vector2 c = box->get_offset();
    // Size (2, 1) at offset (3, 0) gives (2, 0.5), (4, 0.5), (4, -0.5), (2, -0.5).
    return std::vector<Vector2>{c + Vector2(-half.x, half.y), c + half,
                                c + Vector2(half.x, -half.y), c - half};
  }
  if (const auto* polygon = Cast<PolygonCollider2D>(collider_.get())) {
    std::vector<Vector2> points = polygon->get_points();
    // Only this copy is reversed; the collider keeps its own order.
    if (invertPolygon) std::ranges::reverse(points);
    return points;
  }
  return std::nullopt;
}

}  // namespace client
