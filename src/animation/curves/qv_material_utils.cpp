/*
 * Finds which colour property a material has, and reads or writes the colour through that name.
 * Both accessors go through GetMaterialColorName, so they agree on the property.
 */
#include "animation/curves/qv_material_utils.h"

namespace client {

using namespace OrvanEngine;

namespace {

// The order is the priority: a material with both "_TintColor" and "_EmisColor" uses "_TintColor".
constexpr const char* sMaterialColorPropertyNames[] = {"_Color", "_TintColor", "_EmisColor"};

}  // namespace

std::optional<std::string> QVMaterialUtils::GetMaterialColorName(Ref<Material> mat) {
  for (const char* const name : sMaterialColorPropertyNames) {
    if (mat && mat->HasProperty(name)) return name;
  }
  return std::nullopt;
}

Color QVMaterialUtils::GetMaterialColor(Ref<Material> mat, Color defaultColor) {
  const std::optional<std::string> name = GetMaterialColorName(mat);
  return name ? mat->GetColor(*name) : defaultColor;
}

bool QVMaterialUtils::SetMaterialColor(Ref<Material> mat, Color color) {
  const std::optional<std::string> name = GetMaterialColorName(mat);
  // A null material yields no name, so it is not dereferenced here.
  if (name) mat->SetColor(*name, color);
  return name.has_value();
}

}  // namespace client
