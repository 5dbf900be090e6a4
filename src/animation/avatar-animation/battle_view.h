#pragma once

#include "platform/engine/math/vector2.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/game_object.h"

namespace client {

/// What units ask of the battle camera, which is a component that implements this.
class BattleView {
 public:
  /// The live battle camera, or null. Not to be kept.
  static BattleView* Current() { return current_; }

  /// Whether something that reaches `size` from `pos` on either side may be seen.
  virtual bool IsInView(OrvanEngine::Vector3 pos, OrvanEngine::Vector2 size) const = 0;

  /// The engine camera that the battle's scene camera draws with, or none while either is missing.
  virtual Handle<OrvanEngine::Camera> SceneScreenCamera() const = 0;

  virtual void SetTarget(Handle<OrvanEngine::GameObject> obj) = 0;
  virtual void CamZoomTweenTo(float desZoom, float tweenSpeed, bool force) = 0;

  /// Takes anything but a shake asset for a missing one.
  virtual void ShakeBy(const Ref<OrvanEngine::Object>& asset) = 0;

 protected:
  ~BattleView() { Resign(); }

  void BecomeCurrent() { current_ = this; }
  void Resign() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline BattleView* current_ = nullptr;
};

}  // namespace client
