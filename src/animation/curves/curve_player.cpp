/*
 * Picks the player class for a track's kind and builds it on the object, so the code that runs the
 * tracks sees only IQVCurveAnimationImp. The position, rotation and scale players get the object's
 * transform, the others the object itself. A new kind needs a case here, or its tracks do nothing.
 */
#include "animation/curves/curve_player.h"

#include "animation/curves/color_players.h"
#include "animation/curves/texture_players.h"
#include "animation/curves/transform_players.h"

namespace client {

std::unique_ptr<IQVCurveAnimationImp> MakeCurvePlayer(QVCurveInfo::QVCurveType kind,
                                                      OrvanEngine::GameObject& object) {
  using enum QVCurveInfo::QVCurveType;
  switch (kind) {
    case position:
      return std::make_unique<QVPositionCurveAnimationImp>(object.transform());
    case rotation:
      return std::make_unique<QVRotationCurveAnimationImp>(object.transform());
    case scale:
      return std::make_unique<QVScaleCurveAnimation>(object.transform());
    case material_color1:
      return std::make_unique<QVMaterialColor1CurveAnimation>(object);
    case texture_uv_speed:
      return std::make_unique<QVTextureUVSpeedCurveAnimationImp>(object);
    case material_color2:
      return std::make_unique<QVMaterialColor2CurveAnimationImp>(object);
    case UIWidgetColor:
      return std::make_unique<QVColorCurveAnimation>(object);
    case texture_uv:
      return std::make_unique<QVTextureUVCurveAnimationImp>(object);
    case texture_uv_mask:
      return std::make_unique<QVTextureUVMaskCurveAnimationImp>(object);
    case material_sillhout_color:
      return std::make_unique<QVMaterialSillhoutCurveAnimation>(object);
    // Takes in none, Max and values outside the enum, so callers must test the result before using
    // it.
    default:
      return nullptr;
  }
}

}  // namespace client
