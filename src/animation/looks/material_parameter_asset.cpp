/*
 * Gives each kind of look asset its shader path. Loading asks the virtual FixedShaderPath and
 * writes the answer over shaderPath, which the look's constructor reads later, so an asset must be
 * loaded before a look is made from it.
 */
#include "animation/looks/material_parameter_asset.h"

namespace client {
namespace {

// Shared by seven kinds, which differ in the properties and keywords that their looks set.
constexpr const char* kCartoon = "Shader/Cartoon Silhoutte";

}  // namespace

void MaterialParameterAsset::Load(base::ByteView /*data*/) {
  // A path already in the field is lost for every kind that names one; the base names none and
  // keeps its own. The virtual call would not reach the kind from the base's constructor.
  if (const char* const path = FixedShaderPath()) shaderPath = path;
}

const char* MaterialParameterAssetStruck::FixedShaderPath() const { return kCartoon; }
const char* MaterialParameterAssetDissolve::FixedShaderPath() const { return kCartoon; }
const char* MaterialParameterAssetHurt::FixedShaderPath() const { return kCartoon; }
const char* MaterialParameterAssetBothColor::FixedShaderPath() const { return kCartoon; }
const char* MaterialParameterAssetChangeColor::FixedShaderPath() const { return kCartoon; }
const char* MaterialParameterAssetGrey::FixedShaderPath() const { return kCartoon; }
const char* MaterialParameterAssetDissolveAppear::FixedShaderPath() const { return kCartoon; }

const char* MaterialParameterAssetAbstractSoul::FixedShaderPath() const {
  return "Shader/Cartoon Silhoutte Transparent Alpha Beating";
}

const char* MaterialParameterAssetColor::FixedShaderPath() const { return "Shader/CFShader/RimM"; }

const char* MaterialParameterAssetTransparent::FixedShaderPath() const {
  return "Shader/Cartoon Silhoutte Transparent";
}

const char* MaterialParameterAssetColorToColor::FixedShaderPath() const {
  return "Shader/Cartoon Silhoutte Color Change";
}

// This path is the only difference from ColorToColor, whose field and default are the same.
const char* MaterialParameterAssetColorToColorNoGray::FixedShaderPath() const {
  return "Shader/Cartoon Silhoutte Color Change No Gray";
}

const char* MaterialParameterAssetAo::FixedShaderPath() const {
  return "Shader/Cartoon Silhoutte AO";
}

}  // namespace client
