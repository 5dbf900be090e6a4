#pragma once

#include "platform/engine/math/quaternion.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Turns its object to the main camera in every frame: facing the camera's position, or parallel
/// to its view plane, with one of its six sides, perhaps upright, and perhaps turned further.
class QVBillboard final : public OrvanEngine::ScriptComponent {
 public:
  enum class AXIS_TYPE { AXIS_FORWARD, AXIS_BACK, AXIS_RIGHT, AXIS_LEFT, AXIS_UP, AXIS_DOWN };
  enum class ROTATION { NONE, RND, ROTATE };
  enum class AXIS { X, Y, Z };

  bool cameraLookAt = false;   ///< Else parallel to the view plane.
  bool fixedObjectUp = false;  ///< Keeps the object's own up, else the camera's.
  bool fixedStand = false;     ///< No tilt about x.
  AXIS_TYPE frontAxis = AXIS_TYPE::AXIS_FORWARD;
  ROTATION ratationMode = ROTATION::NONE;
  AXIS meRatationAxis = AXIS::Z;
  float mfRotationValue = 180;  ///< Degrees a second, for ROTATE; it does not add up over frames.
  SK_TRANSIENT float mfRndValue = 0;  ///< Degrees, drawn on enable, for RND.
  SK_TRANSIENT float mfTotalRotationValue = 0;
  SK_TRANSIENT OrvanEngine::Quaternion mqOiginal{0, 0, 0, 0};

  /// Draws a new random angle and, when enabled, turns once.
  void UpdateBillboard();

 protected:
  void Start() override { mqOiginal = get_transform()->get_rotation(); }
  void OnEnable() override;
  void Update() override { Turn(); }

 private:
  void Turn();
  OrvanEngine::Vector3 ChosenAxis() const;
};

}  // namespace client
