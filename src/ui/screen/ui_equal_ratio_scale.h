#pragma once

#include "platform/engine/math/vector4.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Scales its object evenly so that the widgets below it span the screen, once, and removes itself.
class UIEqualRatioScale : public OrvanEngine::ScriptComponent {
 public:
  /// Which side is to match; Auto covers all of the screen.
  enum class Direction { Auto, Width, Height };
  enum class RaioScaleMode { OnStart, AfterFirstUpdate };

  Handle<OrvanEngine::Camera> uiCamera;  ///< Found on the first frame.
  Direction direction = Direction::Height;
  RaioScaleMode scaleMode = RaioScaleMode::AfterFirstUpdate;
  OrvanEngine::Vector4 offset;  ///< The left, bottom, right and top margin, in screen pixels.
  /// Also moves the widgets to the screen's edge, along the side that matches.
  bool isResetInScreen = true;

  void RatioScaleByHand();

 protected:
  void Start() override;

 private:
  void LateUpdate() override { RatioScaleByHand(); }
  void FindCamera();
  void RatioScale(const OrvanEngine::Transform& parent);
};

}  // namespace client
