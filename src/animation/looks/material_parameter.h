#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "animation/looks/material_parameter_asset.h"
#include "animation/looks/property_parameter.h"
#include "platform/engine/render/shader.h"

namespace client {

/// One material look, made from its asset: a shader, keywords, and the properties that it sets.
///
/// Applying swaps a material's shader for the look's (unless the look's was not found), saves the
/// properties' values, enables the keywords and sets the properties. Restoring undoes that: off
/// go the keywords, back come the properties and then the given shader. A keyword goes off only
/// when no other look on that material holds it, and colours mix (see PropertyParameterColor),
/// so looks come off in any order without taking what another still shows.
///
/// The state that made a look owns it. Main thread only.
class MaterialParameter {
 public:
  using Material = OrvanEngine::Material;
  using Shader = OrvanEngine::Shader;

  /// The look of the first of the thirteen kinds that the asset is, in the order of
  /// docs/battle-assets.md; none, with an error line, for any other.
  static std::unique_ptr<MaterialParameter> MaterialParameterFactory(
      const Ref<MaterialParameterAsset>& asset);

  explicit MaterialParameter(const MaterialParameterAsset& asset);
  virtual ~MaterialParameter() = default;

  // Each skips a missing material.
  virtual void Apply(Material* mat);
  virtual void Restore(Material* mat, const Ref<Shader>& oldShader);
  /// Only takes the look's colours back out; keywords, other properties and shader stay.
  virtual void RestoreColor(Material* mat, const Ref<Shader>& oldShader);
  virtual void SaveOldPara(Material* mat);

  /// Empties the process's record of which looks hold which keywords. With dictColor, between
  /// battles.
  static void ForgetKeywordHolders();

  Ref<Shader> shader;  ///< None when its path named none.
  int priority = 1;
  float duration = 1;
  std::vector<std::unique_ptr<PropertyParameterBase>> paraArr;
  std::vector<std::string> keyArr;  ///< An empty one stands for no keyword.

  /// For the kinds' constructors: appends a property.
  template <class Parameter, class Value>
  void Add(std::string name, Value value) {
    paraArr.push_back(std::make_unique<Parameter>(std::move(name), std::move(value)));
  }
  /// "_TimeSinceApply", which takes the scene's time when applied.
  void AddTime() { Add<PropertyParameterCurrentTime>("_TimeSinceApply", 0.0f); }

 private:
  void HoldKeywords(Material& mat);
  void ReleaseKeywords(Material& mat);
};

class MaterialParameterStruck final : public MaterialParameter {
 public:
  explicit MaterialParameterStruck(const MaterialParameterAssetStruck& asset);
};

class MaterialParameterDissolve final : public MaterialParameter {
 public:
  explicit MaterialParameterDissolve(const MaterialParameterAssetDissolve& asset);
};

class MaterialParameterHurt final : public MaterialParameter {
 public:
  explicit MaterialParameterHurt(const MaterialParameterAssetHurt& asset);
};

class MaterialParameterBothColor final : public MaterialParameter {
 public:
  explicit MaterialParameterBothColor(const MaterialParameterAssetBothColor& asset);
};

class MaterialParameterChangeColor final : public MaterialParameter {
 public:
  explicit MaterialParameterChangeColor(const MaterialParameterAssetChangeColor& asset);
};

class MaterialParameterGrey final : public MaterialParameter {
 public:
  explicit MaterialParameterGrey(const MaterialParameterAssetGrey& asset);
};

class MaterialParameterAbstractSoul final : public MaterialParameter {
 public:
  explicit MaterialParameterAbstractSoul(const MaterialParameterAssetAbstractSoul& asset);
};

class MaterialParameterColor final : public MaterialParameter {
 public:
  explicit MaterialParameterColor(const MaterialParameterAssetColor& asset);
};

class MaterialParameterTransparent final : public MaterialParameter {
 public:
  explicit MaterialParameterTransparent(const MaterialParameterAssetTransparent& asset);
};

class MaterialParameterColorToColor final : public MaterialParameter {
 public:
  explicit MaterialParameterColorToColor(const MaterialParameterAssetColorToColor& asset);
};

class MaterialParameterColorToColorNoGray final : public MaterialParameter {
 public:
  explicit MaterialParameterColorToColorNoGray(
      const MaterialParameterAssetColorToColorNoGray& asset);
};

class MaterialParameterDissolveAppear final : public MaterialParameter {
 public:
  explicit MaterialParameterDissolveAppear(const MaterialParameterAssetDissolveAppear& asset);
};

/// The look of MaterialParameterAssetAo, spelled so.
class MaterialParameterAssetAO final : public MaterialParameter {
 public:
  explicit MaterialParameterAssetAO(const MaterialParameterAssetAo& asset);
};

}  // namespace client
