/*
 * Builds a look from its asset and puts it on or takes it off a material. The factory picks the
 * class by the asset's type, and each constructor only fills the list of properties and the list
 * of keywords; the shared Apply and Restore do the rest by walking those lists. Keywords are
 * counted per material in one process-wide record, because several looks may need the same one.
 * Each Apply should therefore be matched by one Restore on the same material.
 */
#include "animation/looks/material_parameter.h"

#include <algorithm>

#include "base/log.h"
#include "resources/loader/res_loader.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// How many looks hold each keyword of one material.
struct KeywordHolders {
  Ref<Material> material;  // Keeps the key's address from passing to a new material.
  std::vector<std::pair<std::string, int>> counts;  // Counts of 0 stay, to keep their room.
};

// Keyed by address. The entry's own reference keeps that address from being reused until the
// record is cleared.
std::unordered_map<const Material*, KeywordHolders>& keyword_holders() {
  static std::unordered_map<const Material*, KeywordHolders> holders;
  return holders;
}

// Gives none when the asset is not of this kind. A null asset also gives none, since dynamic_cast
// of null is null, so the factory can try each maker in turn.
template <class Asset, class Look>
std::unique_ptr<MaterialParameter> Make(const Ref<MaterialParameterAsset>& asset) {
  const auto* const kind = dynamic_cast<const Asset*>(asset.get());
  return kind ? std::make_unique<Look>(*kind) : nullptr;
}

}  // namespace

std::unique_ptr<MaterialParameter> MaterialParameter::MaterialParameterFactory(
    const Ref<MaterialParameterAsset>& asset) {
  using Maker = std::unique_ptr<MaterialParameter> (*)(const Ref<MaterialParameterAsset>&);
  // The first match wins, and dynamic_cast also accepts derived types. If a kind is ever derived
  // from another, it must stand before its base here.
  static constexpr Maker kKinds[] = {
      &Make<MaterialParameterAssetStruck, MaterialParameterStruck>,
      &Make<MaterialParameterAssetDissolve, MaterialParameterDissolve>,
      &Make<MaterialParameterAssetHurt, MaterialParameterHurt>,
      &Make<MaterialParameterAssetBothColor, MaterialParameterBothColor>,
      &Make<MaterialParameterAssetChangeColor, MaterialParameterChangeColor>,
      &Make<MaterialParameterAssetGrey, MaterialParameterGrey>,
      &Make<MaterialParameterAssetAbstractSoul, MaterialParameterAbstractSoul>,
      &Make<MaterialParameterAssetColor, MaterialParameterColor>,
      &Make<MaterialParameterAssetTransparent, MaterialParameterTransparent>,
      &Make<MaterialParameterAssetColorToColor, MaterialParameterColorToColor>,
      &Make<MaterialParameterAssetColorToColorNoGray, MaterialParameterColorToColorNoGray>,
      &Make<MaterialParameterAssetDissolveAppear, MaterialParameterDissolveAppear>,
      &Make<MaterialParameterAssetAo, MaterialParameterAssetAO>,
  };
  for (const Maker make : kKinds) {
    if (auto look = make(asset)) return look;
  }
  // The caller gets none and has to cope with it, as MatState does by checking mpara.
  base::LogError("MaterialParameterFactory error type");
  return nullptr;
}

// A path that leads to no shader leaves this empty, and Apply then keeps the material's current
// shader.
MaterialParameter::MaterialParameter(const MaterialParameterAsset& asset)
    : shader(Cast<Shader>(ResLoader::LoadAsset(asset.shaderPath))),
      priority(asset.priority),
      duration(asset.duration) {}

// The order matters: values are saved after the shader swap and before the new ones are written.
// Saving later would record the look's own values as the old ones.
void MaterialParameter::Apply(Material* mat) {
  if (!mat) return;
  if (shader && mat->get_shader() != shader) mat->set_shader(shader);
  SaveOldPara(mat);
  HoldKeywords(*mat);
  for (const auto& parameter : paraArr) parameter->ApplyNew(mat);
}

// Properties go back while the look's shader is still on, the same shader under which they were
// saved. The old shader follows last.
void MaterialParameter::Restore(Material* mat, const Ref<Shader>& oldShader) {
  if (!mat) return;
  ReleaseKeywords(*mat);
  for (const auto& parameter : paraArr) parameter->Restore(mat);
  if (mat->get_shader() != oldShader) mat->set_shader(oldShader);
}

void MaterialParameter::RestoreColor(Material* mat, const Ref<Shader>& /*oldShader*/) {
  if (!mat) return;
  for (const auto& parameter : paraArr) {
    if (parameter->IsColor()) parameter->Restore(mat);
  }
}

void MaterialParameter::SaveOldPara(Material* mat) {
  if (!mat) return;
  for (const auto& parameter : paraArr) parameter->SaveOld(mat);
}

// Counts this look as a holder of each of its keywords. With Struck and BothColor on one material,
// "_STRUCK" has a count of 2, so taking one of them off leaves the keyword on for the other.
void MaterialParameter::HoldKeywords(Material& mat) {
  KeywordHolders* holders = nullptr;
  for (const std::string& keyword : keyArr) {
    if (keyword.empty()) continue;
    // The entry is made only at the first real keyword, so looks without any leave no record and
    // keep no material alive. The pointer stays valid because the map is not changed during the
    // loop.
    if (!holders) {
      holders = &keyword_holders()[&mat];
      if (!holders->material) holders->material = Ref<Material>(&mat);
    }
    const auto found =
        std::ranges::find(holders->counts, keyword, &std::pair<std::string, int>::first);
    if (found != holders->counts.end()) {
      ++found->second;
    } else {
      holders->counts.emplace_back(keyword, 1);
    }
    mat.EnableKeyword(keyword);
  }
}

// Must be called once for each HoldKeywords, or the counts no longer match the looks that are on.
void MaterialParameter::ReleaseKeywords(Material& mat) {
  const auto entry = keyword_holders().find(&mat);
  for (const std::string& keyword : keyArr) {
    if (keyword.empty()) continue;
    if (entry != keyword_holders().end()) {
      auto& counts = entry->second.counts;
      const auto found = std::ranges::find(counts, keyword, &std::pair<std::string, int>::first);
      // A count of 2 drops to 1 and the keyword stays on; a count of 1 drops to 0 and falls
      // through to the disable. The middle test keeps a count of 0 from going negative.
      if (found != counts.end() && found->second > 0 && --found->second > 0) continue;
    }
    mat.DisableKeyword(keyword);
  }
}

// Also lets go of the materials held by the record. A look restored after this finds no entry and
// turns its keywords off directly.
void MaterialParameter::ForgetKeywordHolders() { keyword_holders().clear(); }

// Here and in the constructors below, the order of the Add calls is the order in which properties
// are saved, written and restored.
MaterialParameterStruck::MaterialParameterStruck(const MaterialParameterAssetStruck& asset)
    : MaterialParameter(asset) {
  Add<PropertyParameterFloat>("_ScaleSize", asset._ScaleSize);
  Add<PropertyParameterFloat>("_TimePeriod", asset._TimePeriod);
  AddTime();
  Add<PropertyParameterColor>("_StruckColor", asset._StruckColor);
  keyArr = {"_STRUCK"};
}

namespace {

// A template because the two dissolve assets have the same fields but no common type that declares
// them. It stands outside the classes, so it needs Add and AddTime to be public. The word
// "template" in the calls is required since Look is a dependent type.
template <class Look, class Asset>
void AddDissolve(Look& look, const Asset& asset) {
  look.AddTime();
  look.template Add<PropertyParameterFloat>("_DissolveSpeed", asset._DissolveSpeed);
  look.template Add<PropertyParameterFloat>("_StartAmount", asset._StartAmount);
  look.template Add<PropertyParameterFloat>("_Angle", asset._Angle);
  look.template Add<PropertyParameterColor>("_FireColor", asset._FireColor);
  look.template Add<PropertyParameterVector4>("_ColorAnimate", asset._ColorAnimate);
  look.template Add<PropertyParameterTexture>("_NoiseTex", asset._NoiseTex);
  look.template Add<PropertyParameterTexture>("_MatCap", asset._MatCap);
}

}  // namespace

// Differs from MaterialParameterDissolveAppear only in its keyword and in the asset that supplies
// the values.
MaterialParameterDissolve::MaterialParameterDissolve(const MaterialParameterAssetDissolve& asset)
    : MaterialParameter(asset) {
  AddDissolve(*this, asset);
  keyArr = {"_DISSOLVE"};
}

MaterialParameterHurt::MaterialParameterHurt(const MaterialParameterAssetHurt& asset)
    : MaterialParameter(asset) {
  AddTime();
  Add<PropertyParameterFloat>("_TimePeriod", asset._TimePeriod);
  Add<PropertyParameterFloat>("_RedFadeSpeed", asset._RedFadeSpeed);
  Add<PropertyParameterFloat>("_GreenFadeSpeed", asset._GreenFadeSpeed);
  Add<PropertyParameterFloat>("_BlueFadeSpeed", asset._BlueFadeSpeed);
  keyArr = {"_HURT"};
}

// Struck's properties and keyword, plus a tint through "_Color".
MaterialParameterBothColor::MaterialParameterBothColor(const MaterialParameterAssetBothColor& asset)
    : MaterialParameter(asset) {
  Add<PropertyParameterFloat>("_ScaleSize", asset._ScaleSize);
  Add<PropertyParameterFloat>("_TimePeriod", asset._TimePeriod);
  AddTime();
  Add<PropertyParameterColor>("_StruckColor", asset._StruckColor);
  Add<PropertyParameterColor>("_Color", asset._Color);
  keyArr = {"_STRUCK"};
}

// Has no keyword, so it adds nothing to the holder counts.
MaterialParameterChangeColor::MaterialParameterChangeColor(
    const MaterialParameterAssetChangeColor& asset)
    : MaterialParameter(asset) {
  Add<PropertyParameterColor>("_Color", asset._Color);
}

// Has no properties: the look is its shader and keyword alone, and RestoreColor changes nothing
// for it.
MaterialParameterGrey::MaterialParameterGrey(const MaterialParameterAssetGrey& asset)
    : MaterialParameter(asset) {
  keyArr = {"_GREY"};
}

MaterialParameterAbstractSoul::MaterialParameterAbstractSoul(
    const MaterialParameterAssetAbstractSoul& asset)
    : MaterialParameter(asset) {
  Add<PropertyParameterColor>("_Color", asset._Color);
  // The string is the name handed to the material, and its spelling differs from the field's.
  // Changing either to match the other is not a harmless tidy-up.
  Add<PropertyParameterColor>("_SillhoutteColor", asset._Silhoutte_Color);
  Add<PropertyParameterFloat>("_BeatingFrequency", asset._Freq);
  Add<PropertyParameterFloat>("_BeatingAmplitude", asset._Amplitude);
  // The list always has two entries, and a flag that is off leaves an empty one, which holding and
  // releasing skip. "_GREY" is shared with MaterialParameterGrey and counted together with it.
  keyArr = {asset._isGrey ? "_GREY" : "",
            asset._isSilloutteBeating ? "_SILLHOUTTE_ALPHA_BEATING" : ""};
}

// Sets only properties, without keywords. It replaces "_MainTex", so the material's own picture is
// hidden until Restore.
MaterialParameterColor::MaterialParameterColor(const MaterialParameterAssetColor& asset)
    : MaterialParameter(asset) {
  Add<PropertyParameterTexture>("_MainTex", asset._MainTex);
  Add<PropertyParameterTexture>("_MaskTex", asset._MaskTex);
  Add<PropertyParameterFloat>("_Main_USpeed", asset._Main_USpeed);
  Add<PropertyParameterFloat>("_Main_VSpeed", asset._Main_VSpeed);
  Add<PropertyParameterFloat>("_Main_RSpeed", asset._Main_RSpeed);
  Add<PropertyParameterFloat>("_InnerColorPower", asset._InnerColorPower);
  Add<PropertyParameterFloat>("_RimPower", asset._RimPower);
  Add<PropertyParameterFloat>("_AlphaPower", asset._AlphaPower);
  Add<PropertyParameterFloat>("_AllPower", asset._AllPower);
  Add<PropertyParameterFloat>("_Intensity", asset._Intensity);
  Add<PropertyParameterFloat>("_BlendDst", asset._BlendDst);
  Add<PropertyParameterColor>("_RimColor", asset._RimColor);
  Add<PropertyParameterColor>("_InnerColor", asset._InnerColor);
}

MaterialParameterTransparent::MaterialParameterTransparent(
    const MaterialParameterAssetTransparent& asset)
    : MaterialParameter(asset) {
  Add<PropertyParameterColor>("_Color", asset._Color);
  Add<PropertyParameterColor>("_SillhoutteColor", asset._Silhoutte_Color);
  // Goes to the same "_ScaleSize" property that Struck and BothColor write.
  Add<PropertyParameterFloat>("_ScaleSize", asset._ScaleSizeAlongNormals);
}

// Sets the same single property as ChangeColor and ColorToColorNoGray; what tells the three apart
// is the shader path of their assets.
MaterialParameterColorToColor::MaterialParameterColorToColor(
    const MaterialParameterAssetColorToColor& asset)
    : MaterialParameter(asset) {
  Add<PropertyParameterColor>("_Color", asset._Color);
}

MaterialParameterColorToColorNoGray::MaterialParameterColorToColorNoGray(
    const MaterialParameterAssetColorToColorNoGray& asset)
    : MaterialParameter(asset) {
  Add<PropertyParameterColor>("_Color", asset._Color);
}

MaterialParameterDissolveAppear::MaterialParameterDissolveAppear(
    const MaterialParameterAssetDissolveAppear& asset)
    : MaterialParameter(asset) {
  AddDissolve(*this, asset);
  keyArr = {"_DISSOLVEAPPEAR"};
}

// Like MaterialParameterColor, this replaces "_MainTex" as well.
MaterialParameterAssetAO::MaterialParameterAssetAO(const MaterialParameterAssetAo& asset)
    : MaterialParameter(asset) {
  Add<PropertyParameterFloat>("_FresnelScale", asset._FresnelScale);
  Add<PropertyParameterFloat>("_FresnelPower", asset._FresnelPower);
  Add<PropertyParameterColor>("_FresnelColor", asset._FresnelColor);
  Add<PropertyParameterTexture>("_MainTex", asset._MainTex);
  Add<PropertyParameterTexture>("_BumpMap", asset._BumpMap);
  keyArr = {"_AO"};
}

}  // namespace client
