#pragma once

#include <optional>
#include <string>

#include "platform/engine/render/material.h"

namespace client {

/// A material's main colour: the first of "_Color", "_TintColor" and "_EmisColor" that it has.
/// A missing material has none.
class SK_STATIC QVMaterialUtils {
 public:
  using Color = OrvanEngine::Color;
  using Material = OrvanEngine::Material;

  static bool MaterialHasColor(Ref<Material> mat) { return GetMaterialColorName(mat).has_value(); }
  static std::optional<std::string> GetMaterialColorName(Ref<Material> mat);

  static Color GetMaterialColor(Ref<Material> mat) {
    return GetMaterialColor(mat, Color::get_white());
  }
  static Color GetMaterialColor(Ref<Material> mat, Color defaultColor);

  /// False when it has none.
  static bool SetMaterialColor(Ref<Material> mat, Color color);
};

}  // namespace client
