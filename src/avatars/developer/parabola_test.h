#pragma once

#include <vector>

#include "avatars/developer/sphere_dragger.h"
#include "platform/engine/gui/gui_behaviour.h"

namespace client {

/// A test scene of a thrown arc: it flies from a start sphere to an end sphere under a gravity of
/// -9.8, peaking the height ratio times their distance above the higher end. The mouse drags all
/// three spheres; dragging the apex marker ("Sphere2"), which stays above the start, sets the
/// ratio. "播放" throws a copy of the start sphere along the arc.
class ParabolaTest : public OrvanEngine::GUIBehaviour {
 public:
  using Vector3 = OrvanEngine::Vector3;

  float heightRatio = 0.2f;  ///< Kept to two decimals.

  /// The arc's 40 points: at i / 40 for the first 39, and its end.
  static std::vector<Vector3> ArcPoints(Vector3 start, Vector3 end, float height);

  /// Throws a copy of the start sphere, which is gone once it lands.
  void Play();

  const std::vector<Handle<OrvanEngine::GameObject>>& spheres() const { return spheres_; }

 protected:
  void Start() override;
  void OnGUI() override;

 private:
  void Update() override;
  void FlyCopy();

  SphereDragger dragger_;
  std::vector<Handle<OrvanEngine::GameObject>> spheres_;  // Start, apex marker, end.
  Handle<OrvanEngine::LineRenderer> line_;
  std::vector<Vector3> arc_;
  Handle<OrvanEngine::GameObject> copy_;
  Vector3 copy_from_, copy_velocity_;
  float copy_flight_ = 0, copy_flown_ = 0;
};

}  // namespace client
