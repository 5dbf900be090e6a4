/*
 * Turns local position, rotation and scale into world values when they are read, and world values
 * back into local ones when they are set. Each real change goes through Invalidate, which marks
 * only this transform; Fresh then rebuilds it through Refresh when the mark is set or the parent's
 * revision has moved. World setters convert into the parent's space and call the local setters.
 * SetParent relinks the tree and can rebuild the local placement from the world one.
 */
#include "platform/engine/scene/transform.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"

namespace OrvanEngine {
namespace {

/// Hierarchies are walked recursively, and no script may overflow the stack.
constexpr int kMostLevels = 1000;

/// Divides by a scale; a collapsed axis gives `fallback`.
float Unscale(float value, float scale, float fallback) {
  // A zero scale gives infinity for 5 / 0 and NaN for 0 / 0; both fail the test, as does a
  // quotient that overflows.
  const float quotient = value / scale;
  return std::isfinite(quotient) ? quotient : fallback;
}

Vector3 Unscale(Vector3 value, Vector3 scale, Vector3 fallback = {}) {
  return {Unscale(value.x, scale.x, fallback.x), Unscale(value.y, scale.y, fallback.y),
          Unscale(value.z, scale.z, fallback.z)};
}

}  // namespace

// Placement

void Transform::set_localPosition(Vector3 position) {
  // An equal position leaves the cache, the revision and the changed flag alone, so the
  // descendants need no rebuild either.
  if (position.Equals(local_position_)) return;
  local_position_ = position;
  Invalidate();
}

void Transform::set_localRotation(Quaternion rotation) {
  if (rotation.Equals(local_rotation_)) return;
  local_rotation_ = rotation.get_normalized();
  Invalidate();
}

void Transform::set_localScale(Vector3 scale) {
  if (scale.Equals(local_scale_)) return;
  local_scale_ = scale;
  Invalidate();
}

void Transform::SetLocal(Vector3 position, Quaternion rotation, Vector3 scale) {
  local_position_ = position;
  local_rotation_ = rotation.get_normalized();
  local_scale_ = scale;
  Invalidate();
}

// Under an unrotated parent at x = 10 with scale 2, a world x of 16 is stored as (16 - 10) / 2 =
// 3.
void Transform::set_position(Vector3 position) {
  set_localPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::set_rotation(Quaternion rotation) {
  set_localRotation(parent_ ? Quaternion::Inverse(parent_->get_rotation()) * rotation : rotation);
}

Vector3 Transform::get_lossyScale() const {
  if (!parent_) return local_scale_;
  // Taking the rotation off the world matrix leaves the scale on the diagonal; what skew there is
  // lands beside it and is dropped.
  const Matrix4x4 scale = Matrix4x4::Rotate(Quaternion::Inverse(get_rotation())) * Fresh().matrix;
  return {scale.m00, scale.m11, scale.m22};
}

Matrix4x4 Transform::get_worldToLocalMatrix() const {
  // Undone level by level, since the world matrix of a collapsed object has no inverse.
  const Matrix4x4 from_parent = Matrix4x4::Scale(Unscale(Vector3::get_one(), local_scale_)) *
                                Matrix4x4::Rotate(Quaternion::Inverse(local_rotation_)) *
                                Matrix4x4::Translate(-local_position_);
  // The rightmost factor acts first: the ancestors are undone from the root down, then this
  // position, rotation and scale.
  return parent_ ? from_parent * parent_->get_worldToLocalMatrix() : from_parent;
}

void Transform::set_hasChanged(bool changed) {
  has_changed_ = changed;
  // Reading Fresh here also works off a pending rebuild, which would otherwise raise the revision
  // later and look like a new change.
  unchanged_revision_ = Fresh().revision;  // A change of an ancestor moves it on.
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  return FromParentSpace((parent_ ? parent_->InverseTransformPoint(point) : point) -
                         local_position_);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
  return FromParentSpace(parent_ ? parent_->InverseTransformVector(vector) : vector);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
  return Quaternion::Inverse(get_rotation()) * direction;
}

void Transform::Translate(Vector3 by, Space space) {
  // TransformDirection leaves out scale, so one unit along the object's own axis is one world unit
  // at any size.
  set_position(get_position() + (space == Space::Self ? TransformDirection(by) : by));
}

void Transform::Rotate(Vector3 angles, Space space) {
  if (space == Space::Self) {
    // Multiplied on the right, the turn is about the object's own axes; on the left, as below,
    // about the world's.
    set_localRotation(local_rotation_ * Quaternion::Euler(angles));
  } else {
    set_rotation(Quaternion::Euler(angles) * get_rotation());
  }
}

void Transform::LookAt(Vector3 point) {
  if (point != get_position()) set_forward(point - get_position());
}

Vector3 Transform::FromParentSpace(Vector3 vector) const {
  return Unscale(Quaternion::Inverse(local_rotation_) * vector, local_scale_);
}

// The parent is fresh: Fresh has just read it.
void Transform::Refresh() const {
  world_.matrix = Matrix4x4::TRS(local_position_, local_rotation_, local_scale_);
  // The rotation is carried beside the matrix, since it cannot be read back from one with a
  // collapsed axis.
  world_.rotation = local_rotation_;
  if (parent_) {
    world_.matrix = parent_->world_.matrix * world_.matrix;
    world_.rotation = parent_->world_.rotation * world_.rotation;
    world_.parent_revision = parent_->world_.revision;
  }
  world_.stale = false;
  ++world_.revision;
}

// Hierarchy

void Transform::SetParent(Handle<Transform> parent, bool keep_world_placement) {
  GameObject& object = *get_gameObject();
  if (parent == parent_ || object.is_dying()) return;
  if (parent) CheckParent(*parent);

  // Read before the links change, because the world getters go through parent_.
  const Vector3 position = keep_world_placement ? get_position() : Vector3();
  const Quaternion rotation = keep_world_placement ? get_rotation() : Quaternion();
  const Vector3 scale = keep_world_placement ? get_lossyScale() : Vector3();

  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent.get();
  if (parent_) parent_->children_.push_back(this);
  // The new parent's revision may happen to equal the one noted from the old parent; then only
  // this mark makes Fresh rebuild.
  Invalidate();

  if (keep_world_placement) {
    set_position(position);
    set_rotation(rotation);
    // Scale comes last, as the parent's share along each axis depends on the rotation. With a
    // local scale of 1 the lossy scale shows just that share: to keep 6 under a parent of 2, the
    // local scale becomes 6 / 2 = 3. Where the parent is collapsed, the old local scale stays.
    const Vector3 old_local_scale = local_scale_;
    set_localScale(Vector3::get_one());
    set_localScale(Unscale(scale, get_lossyScale(), old_local_scale));
  }
  object.RefreshActive();
}

void Transform::CheckParent(const Transform& parent) const {
  if (parent.owner()->is_template() != owner()->is_template()) {
    base::Fail("Cannot put {} under {}: only one is part of a template", get_name(),
               parent.get_name());
  }
  // Starts with the levels from here down and adds one for each ancestor: a leaf put under a
  // root's child makes 1 + 2 = 3. Meeting this transform on the way up would mean a loop, in which
  // the recursive walks never end.
  int levels = Height();
  for (const Transform* ancestor = &parent; ancestor; ancestor = ancestor->parent_, ++levels) {
    if (ancestor == this) base::Fail("Cannot put {} under itself", get_name());
  }
  if (levels > kMostLevels) base::Fail("Cannot put {} that deep in the hierarchy", get_name());
}

int Transform::Height() const {
  int below = 0;
  for (const Transform* child : children_) below = std::max(below, child->Height());
  return below + 1;
}

Handle<Transform> Transform::get_root() { return parent_ ? parent_->get_root() : this; }

bool Transform::IsChildOf(Handle<Transform> ancestor) const {
  return ancestor == this || (parent_ && parent_->IsChildOf(ancestor));
}

Handle<Transform> Transform::GetChild(int index) const { return base::At(children_, index); }

Handle<Transform> Transform::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view name = path.substr(0, path.find('/'));
  // For "Hand" alone the minimum keeps substr from starting past the end; the rest is then empty,
  // and the child returns itself.
  const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
  for (Transform* child : children_) {
    if (child->get_name() != name) continue;
    // A failed search goes on to the next child of the same name.
    if (const Handle<Transform> found = child->Find(rest)) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  std::vector<Transform*>& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts the siblings without this one: in A, B, C, moving A to 2 gives B, C, A, and
  // so does 5.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::DestroyNow() {
  base::LogError("Cannot destroy the transform of {}; destroy its game object", get_name());
}

}  // namespace OrvanEngine
