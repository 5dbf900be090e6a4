#pragma once

#include <string>
#include <vector>

#include "animation/curves/curve_player.h"
#include "platform/engine/render/material.h"

// The players that change a colour. Materials are each renderer's own, never the shared ones.

namespace client {

class UIWidget;

inline constexpr const char* kMissingRendererError =
    "Material Color Animation, Renderer or Material is missing!";

/// Blends from each material's colour as it was at the first Init.
class QVMaterialColor1CurveAnimation : public IQVCurveAnimationImp {
 public:
  /// Without a name it takes each material's main colour: see QVMaterialUtils.
  explicit QVMaterialColor1CurveAnimation(OrvanEngine::GameObject& object,
                                          std::string color_name = "")
      : object_(object), PredefineColorName(std::move(color_name)) {}

  void Init(const QVCurveInfo& track) override;
  void Reset() override;
  void ApplyCurve(QVCurveInfo& track, float time) override;

 protected:
  struct Target {
    Ref<OrvanEngine::Material> material;
    std::string color_name;
    OrvanEngine::Color saved;
  };

  std::vector<Target> targets_;

 private:
  OrvanEngine::GameObject& object_;
  std::string PredefineColorName;
  bool has_looked_ = false;
};

class QVMaterialSillhoutCurveAnimation final : public QVMaterialColor1CurveAnimation {
 public:
  explicit QVMaterialSillhoutCurveAnimation(OrvanEngine::GameObject& object)
      : QVMaterialColor1CurveAnimation(object, "_SillhoutteColor") {}
};

/// Blends from the track's `fromColor`, which also gives the channels that it does not apply.
class QVMaterialColor2CurveAnimationImp final : public QVMaterialColor1CurveAnimation {
 public:
  explicit QVMaterialColor2CurveAnimationImp(OrvanEngine::GameObject& object)
      : QVMaterialColor1CurveAnimation(object) {}

  void Init(const QVCurveInfo& track) override;
  void ApplyCurve(QVCurveInfo& track, float time) override;
};

/// Adds to the colour of the object's widget.
class QVColorCurveAnimation final : public IQVCurveAnimationImp {
 public:
  explicit QVColorCurveAnimation(OrvanEngine::GameObject& object);

  void Reset() override;
  void ApplyCurve(QVCurveInfo& track, float time) override;

 private:
  Handle<UIWidget> widget_;
  OrvanEngine::Color saved_;
};

}  // namespace client
