#pragma once

#include <utility>

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Puts its object on a side or a corner of a camera's rectangle: in its first frames, whenever the
/// screen type or the screen's size changes, and on request all the time.
class UIAnchor : public OrvanEngine::ScriptComponent {
 public:
  enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };
  enum class AnchorDirection { X, Y, Both };

  Handle<OrvanEngine::Camera> uiCamera;  ///< Defaults to the interface's.
  Side side = Side::Center;
  bool halfPixelOffset = true;  ///< See VEXAMath::ApplyHalfPixelOffset.
  /// Anchors to the top left, and scales the object to the size of the screen.
  bool stretchToFill = false;
  float depthOffset = 0;  ///< Kept for the scripts.

  /// In the parent's units, and in parts of the camera's rectangle. Along an axis that is not
  /// anchored, each adjustment adds them once more.
  OrvanEngine::Vector3 ExtraOffset;
  OrvanEngine::Vector3 ViewportOffset;

  bool updateAllTheTime = false;
  int UpdateInterval = 1;  ///< In frames.
  AnchorDirection direction = AnchorDirection::Both;

  /// The top sides make way for a notch: always on screen type 2, and on type 1 with this flag.
  bool bAdaptFullScreen = false;

  void Torvik_AdjustUIPosition();

  /// Where that side is, on a screen that is at least 960 x 640 units about the origin.
  static OrvanEngine::Vector3 GetAnchorScreenPosition(Side side);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void Update() override;
  bool IsDue();
  bool IsSettlingAfterResize();  // Counts down the frames after a change of the screen size.
  void SetFullScreen();
  OrvanEngine::Vector3 ScreenPoint() const;

  SK_AUTHORED float FullScreenOffset_Y = 46;
  SK_AUTHORED int updateCount = 3;  // Counts the first frames down.
  OrvanEngine::Vector3 OriOffset;
  OrvanEngine::Vector3 mZeroPointOfViewport;
  int screen_type_ = 0;
  int frames_waited_ = 0;
  std::pair<int, int> screen_size_;  // In pixels, as the last check found it.
  int frames_to_settle_ = 0;         // Left to adjust in after a resize.
};

}  // namespace client
