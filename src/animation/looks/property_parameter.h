#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/texture.h"

namespace client {

/// One shader property that a material look sets: it saves a material's value, applies its own,
/// and puts the saved one back. A look calls, for each material: SaveOld after it swapped the
/// shader, ApplyNew after its keywords, and Restore before it gives the shader back.
///
/// A material "has" a property while its present shader declares it; every operation skips a
/// missing material and one that lacks the property. Main thread only.
class PropertyParameterBase {
 public:
  using Material = OrvanEngine::Material;

  virtual ~PropertyParameterBase() = default;

  virtual void ApplyNew(Material* /*mat*/) {}
  virtual void SaveOld(Material* /*mat*/) {}
  virtual void Restore(Material* /*mat*/) {}

  /// Whether Restore only takes this look's colour out of the material's mix.
  virtual bool IsColor() const { return false; }
};

/// A property of type T, by the engine's id of its name. The values it saved hold their
/// materials, so that no saved value passes to a material made later at the same place.
template <class T>
class PropertyParameter : public PropertyParameterBase {
 public:
  PropertyParameter(std::string str, T value)
      : propertyStr(std::move(str)),
        hashCode(OrvanEngine::Shader::PropertyToID(propertyStr)),
        newVal(std::move(value)) {}

  /// Overwrites an earlier saved value of that material.
  void SaveOld(Material* mat) override {
    if (!Has(mat)) return;
    for (auto& [material, value] : dict) {
      if (material.get() == mat) return void(value = GetVal(mat));
    }
    dict.emplace_back(Ref<Material>(mat), GetVal(mat));
  }

  void ApplyNew(Material* mat) override {
    if (Has(mat)) SetVal(mat, newVal);
  }

  /// Keeps the saved value.
  void Restore(Material* mat) override {
    if (!Has(mat)) return;
    for (const auto& [material, value] : dict) {
      if (material.get() == mat) return SetVal(mat, value);
    }
  }

  std::string propertyStr;
  int hashCode = 0;
  /// The value of each material when SaveOld last ran on it. A look has a handful of materials.
  std::vector<std::pair<Ref<Material>, T>> dict;
  T newVal;

 protected:
  bool Has(const Material* mat) const { return mat && mat->HasProperty(hashCode); }

  virtual T GetVal(Material* /*mat*/) { return T(); }
  virtual void SetVal(Material* /*mat*/, const T& /*value*/) {}
};

class PropertyParameterFloat : public PropertyParameter<float> {
 public:
  using PropertyParameter::PropertyParameter;

 protected:
  float GetVal(Material* mat) override { return mat->GetFloat(hashCode); }
  void SetVal(Material* mat, const float& value) override { mat->SetFloat(hashCode, value); }
};

/// Writes the seconds since the scene was loaded in place of its value.
class PropertyParameterCurrentTime final : public PropertyParameterFloat {
 public:
  using PropertyParameterFloat::PropertyParameterFloat;

  void ApplyNew(Material* mat) override;
};

class PropertyParameterInt final : public PropertyParameter<int> {
 public:
  using PropertyParameter::PropertyParameter;

 protected:
  int GetVal(Material* mat) override { return mat->GetInt(hashCode); }
  void SetVal(Material* mat, const int& value) override { mat->SetInt(hashCode, value); }
};

class PropertyParameterTexture final : public PropertyParameter<Ref<OrvanEngine::Texture>> {
 public:
  using PropertyParameter::PropertyParameter;

 protected:
  Ref<OrvanEngine::Texture> GetVal(Material* mat) override { return mat->GetTexture(hashCode); }
  void SetVal(Material* mat, const Ref<OrvanEngine::Texture>& value) override {
    mat->SetTexture(hashCode, value);
  }
};

class PropertyParameterVector4 final : public PropertyParameter<OrvanEngine::Vector4> {
 public:
  using PropertyParameter::PropertyParameter;

 protected:
  OrvanEngine::Vector4 GetVal(Material* mat) override { return mat->GetVector(hashCode); }
  void SetVal(Material* mat, const OrvanEngine::Vector4& value) override {
    mat->SetVector(hashCode, value);
  }
};

/// A colour that mixes instead of replacing: each look that is on adds its colour to the mix of
/// the material's property, and the material shows the mean of the distinct colours in it.
/// Taking the last look off gives back the colour that the material had under the first.
class PropertyParameterColor final : public PropertyParameter<OrvanEngine::Color> {
 public:
  using Color = OrvanEngine::Color;

  /// The looks' colours on one material's property.
  class MixedColor {
   public:
    explicit MixedColor(Color original) : origColor(original) {}

    /// A colour stays in the mix while any look that added it is on.
    void AddColor(Color c);
    void RemoveColor(Color c);
    /// The mean of the distinct colours, or origColor without any.
    Color GetColor() const;

    Color origColor;

   private:
    struct Holders {
      Color color;
      int count;
    };
    std::vector<Holders> currColors;  // Distinct colours; it keeps its room once emptied.
  };

  struct MixKey {
    const Material* material;
    int property;
    bool operator==(const MixKey&) const = default;
  };
  struct MixKeyHash {
    std::size_t operator()(const MixKey& key) const {
      return std::hash<const void*>()(key.material) ^ (std::hash<int>()(key.property) << 1);
    }
  };
  struct Mix {
    Ref<Material> material;  // Keeps the key's address from passing to a new material.
    MixedColor mix;
  };

  /// Every mix of the process, made at its first use. The object pool empties it between battles.
  static std::unordered_map<MixKey, Mix, MixKeyHash> dictColor;

  using PropertyParameter::PropertyParameter;

  void ApplyNew(Material* mat) override;
  void Restore(Material* mat) override;
  bool IsColor() const override { return true; }

 protected:
  Color GetVal(Material* mat) override { return mat->GetColor(hashCode); }
  void SetVal(Material* mat, const Color& value) override { mat->SetColor(hashCode, value); }
};

}  // namespace client
