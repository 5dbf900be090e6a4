#pragma once

#include <string_view>

#include "animation/curves/curve_player.h"
#include "animation/curves/qv_uv_animation.h"
#include "platform/engine/render/material.h"

// The players that slide a texture. Each remembers what it found at its first Init.

namespace client {

/// Sets a texture's offset, on the renderer's own material.
class QVTextureUVCurveAnimationImp : public IQVCurveAnimationImp {
 public:
  /// The name must outlive the player.
  explicit QVTextureUVCurveAnimationImp(OrvanEngine::GameObject& object,
                                        std::string_view texture = "_MainTex")
      : object_(object), texture_(texture) {}

  void Init(const QVCurveInfo& track) override;
  void Reset() override;
  void ApplyCurve(QVCurveInfo& track, float time) override;

 private:
  OrvanEngine::GameObject& object_;
  std::string_view texture_;
  Ref<OrvanEngine::Material> material_;
  OrvanEngine::Vector2 saved_;
};

class QVTextureUVMaskCurveAnimationImp final : public QVTextureUVCurveAnimationImp {
 public:
  explicit QVTextureUVMaskCurveAnimationImp(OrvanEngine::GameObject& object)
      : QVTextureUVCurveAnimationImp(object, "_MaskTex") {}
};

/// Adds to the speed of the object's scroller.
class QVTextureUVSpeedCurveAnimationImp final : public IQVCurveAnimationImp {
 public:
  explicit QVTextureUVSpeedCurveAnimationImp(OrvanEngine::GameObject& object) : object_(object) {}

  void Init(const QVCurveInfo& track) override;
  void Reset() override;
  void ApplyCurve(QVCurveInfo& track, float time) override;

 private:
  OrvanEngine::GameObject& object_;
  Handle<QVUVAnimation> scroller_;
  OrvanEngine::Vector2 saved_;
};

}  // namespace client
