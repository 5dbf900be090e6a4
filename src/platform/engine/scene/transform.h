#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"

namespace OrvanEngine {

enum class Space { World, Self };

/// Where a game object is, and its place in the hierarchy. World values are cached, and worked out
/// again when they are next read after a change. A change marks only the transform that it is made
/// to: its descendants notice it when they are next read, by the revision of their parent, so that
/// moving an object costs the same however many objects hang below it. A scale of 0 is routine, and
/// never leads to NaN: going from world to local, a collapsed axis gives 0.
class Transform final : public Component {
 public:
  Vector3 get_localPosition() const { return local_position_; }
  void set_localPosition(Vector3 position);
  Quaternion get_localRotation() const { return local_rotation_; }
  void set_localRotation(Quaternion rotation);
  Vector3 get_localEulerAngles() const { return local_rotation_.get_eulerAngles(); }
  void set_localEulerAngles(Vector3 angles) { set_localRotation(Quaternion::Euler(angles)); }
  Vector3 get_localScale() const { return local_scale_; }
  void set_localScale(Vector3 scale);

  Vector3 get_position() const { return TransformPoint({}); }
  void set_position(Vector3 position);
  Quaternion get_rotation() const { return Fresh().rotation; }
  void set_rotation(Quaternion rotation);
  Vector3 get_eulerAngles() const { return get_rotation().get_eulerAngles(); }
  void set_eulerAngles(Vector3 angles) { set_rotation(Quaternion::Euler(angles)); }

  /// The world scale along the object's own axes, signed. It ignores skew.
  Vector3 get_lossyScale() const;

  Vector3 get_right() const { return get_rotation() * Vector3::get_right(); }
  void set_right(Vector3 to) { set_rotation(Quaternion::FromToRotation(Vector3::get_right(), to)); }
  Vector3 get_up() const { return get_rotation() * Vector3::get_up(); }
  void set_up(Vector3 to) { set_rotation(Quaternion::FromToRotation(Vector3::get_up(), to)); }
  Vector3 get_forward() const { return get_rotation() * Vector3::get_forward(); }
  void set_forward(Vector3 to) { set_rotation(Quaternion::LookRotation(to)); }

  const Matrix4x4& get_localToWorldMatrix() const { return Fresh().matrix; }
  Matrix4x4 get_worldToLocalMatrix() const;

  /// Set when this transform or an ancestor changes. Only its user clears it.
  bool get_hasChanged() const { return has_changed_ || Fresh().revision != unchanged_revision_; }
  void set_hasChanged(bool changed);

  /// Points take all of the transform, vectors all but the position, directions only the rotation.
  Vector3 TransformPoint(Vector3 point) const { return Fresh().matrix.MultiplyPoint3x4(point); }
  Vector3 TransformVector(Vector3 vector) const { return Fresh().matrix.MultiplyVector(vector); }
  Vector3 TransformDirection(Vector3 direction) const { return get_rotation() * direction; }
  Vector3 InverseTransformPoint(Vector3 point) const;
  Vector3 InverseTransformVector(Vector3 vector) const;
  Vector3 InverseTransformDirection(Vector3 direction) const;

  void Translate(Vector3 by) { Translate(by, Space::Self); }
  void Translate(Vector3 by, Space space);
  void Rotate(Vector3 angles) { Rotate(angles, Space::Self); }
  void Rotate(Vector3 angles, Space space);
  void LookAt(Vector3 point);

  Handle<Transform> get_parent() const { return parent_; }
  void set_parent(Handle<Transform> parent) { SetParent(parent, true); }
  void SetParent(Handle<Transform> parent) { SetParent(parent, true); }

  /// Makes this the last child of `parent`, or a root. Throws for a parent below this transform,
  /// for one across the border of a template, and for a hierarchy deeper than 1,000 levels.
  /// An object that is being destroyed stays where it is.
  void SetParent(Handle<Transform> parent, bool keep_world_placement);

  Handle<Transform> get_root();
  /// True for the transform itself too.
  bool IsChildOf(Handle<Transform> ancestor) const;

  int get_childCount() const { return static_cast<int>(children_.size()); }
  Handle<Transform> GetChild(int index) const;
  /// The child of that name, or the end of a path such as "Hand/Sword"; active or not.
  Handle<Transform> Find(std::string_view path);

  /// Roots have no order: their index is 0. A new index is clamped.
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);

  SK_HOST_SECTION;

  /// Changes when the hierarchy does; copy it to walk it while destroying or reparenting.
  const std::vector<Transform*>& children() const { return children_; }

  /// One change instead of three.
  void SetLocal(Vector3 position, Quaternion rotation, Vector3 scale);

  /// Differs from an earlier reading whenever the world matrix may, so that any number of users
  /// can notice a move.
  std::uint32_t revision() const { return Fresh().revision; }

 private:
  friend class GameObject;

  struct WorldPlacement {
    Matrix4x4 matrix;
    Quaternion rotation;
    std::uint32_t revision = 0;
    std::uint32_t parent_revision = 0;  // The parent's, when this one was worked out.
    bool stale = true;                  // The local placement or the parent has changed since.
  };

  /// Freshens the ancestors first, from the root down.
  const WorldPlacement& Fresh() const {
    const bool parent_moved = parent_ && parent_->Fresh().revision != world_.parent_revision;
    if (parent_moved || world_.stale) Refresh();
    return world_;
  }
  void Refresh() const;
  void Invalidate() {
    world_.stale = true;
    has_changed_ = true;
  }
  Vector3 FromParentSpace(Vector3 vector) const;
  void CheckParent(const Transform& parent) const;
  int Height() const;
  void DestroyNow() override;

  Vector3 local_position_;
  Quaternion local_rotation_;
  Vector3 local_scale_ = Vector3::get_one();
  bool has_changed_ = true;
  std::uint32_t unchanged_revision_ = 0;  // The world revision when the changed flag was cleared.
  mutable WorldPlacement world_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace OrvanEngine
