#pragma once

#include <string>

#include "platform/engine/assets/asset.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/render/texture.h"

namespace client {

/// A material look as designers author it: a data asset of one of the thirteen kinds below, whose
/// fields become the look's shader properties (see MaterialParameter). docs/battle-assets.md has
/// the properties and keywords that each kind sets.
///
/// Each kind draws with a fixed shader, whose path it writes over `shaderPath` when it is loaded.
class MaterialParameterAsset : public OrvanEngine::Asset {
 public:
  std::string shaderPath = "null";
  int priority = 1;    ///< Carried into the look; nothing chooses by it.
  float duration = 1;  ///< Seconds that a look which is not permanent stays on.

  SK_HOST_SECTION;

  void Load(base::ByteView data) override;

 protected:
  /// The shader of the kind, or none for the base.
  virtual const char* FixedShaderPath() const { return nullptr; }
};

/// A flash when struck: "_STRUCK".
class MaterialParameterAssetStruck : public MaterialParameterAsset {
 public:
  float _ScaleSize = 0.05f;
  float _TimePeriod = 0.2f;
  OrvanEngine::Color _StruckColor{1, 0, 0, 1};

 protected:
  const char* FixedShaderPath() const override;
};

/// Burning away: "_DISSOLVE".
class MaterialParameterAssetDissolve : public MaterialParameterAsset {
 public:
  float _DissolveSpeed = 0.3f;
  float _StartAmount = 0.2f;
  float _Angle = 0;
  OrvanEngine::Color _FireColor{1, 0.92156863f, 0.015686275f, 1};
  OrvanEngine::Vector4 _ColorAnimate{0, 1, 0, 0};
  Ref<OrvanEngine::Texture> _NoiseTex;
  Ref<OrvanEngine::Texture> _MatCap;

 protected:
  const char* FixedShaderPath() const override;
};

/// A red glow that fades: "_HURT".
class MaterialParameterAssetHurt : public MaterialParameterAsset {
 public:
  float _TimePeriod = 0.5f;
  float _RedFadeSpeed = 0.5f;
  float _GreenFadeSpeed = 2;
  float _BlueFadeSpeed = 2;

 protected:
  const char* FixedShaderPath() const override;
};

/// A flash and a tint: "_STRUCK" and "_Color". Its own kind, not a kind of Struck.
class MaterialParameterAssetBothColor : public MaterialParameterAsset {
 public:
  float _ScaleSize = 0.05f;
  float _TimePeriod = 0.2f;
  OrvanEngine::Color _StruckColor{1, 0, 0, 1};
  OrvanEngine::Color _Color{1, 1, 1, 1};

 protected:
  const char* FixedShaderPath() const override;
};

/// A tint.
class MaterialParameterAssetChangeColor : public MaterialParameterAsset {
 public:
  OrvanEngine::Color _Color{1, 0, 0, 1};

 protected:
  const char* FixedShaderPath() const override;
};

/// No colour at all: "_GREY".
class MaterialParameterAssetGrey : public MaterialParameterAsset {
 protected:
  const char* FixedShaderPath() const override;
};

/// A beating, see-through silhouette, perhaps grey.
class MaterialParameterAssetAbstractSoul : public MaterialParameterAsset {
 public:
  OrvanEngine::Color _Color{199 / 255.0f, 182 / 255.0f, 1, 0.5f};
  OrvanEngine::Color _Silhoutte_Color{199 / 255.0f, 182 / 255.0f, 1, 0.5f};
  float _Freq = 30;
  float _Amplitude = 0.3f;
  bool _isSilloutteBeating = true;
  bool _isGrey = true;

 protected:
  const char* FixedShaderPath() const override;
};

/// A rim glow over a scrolling texture.
class MaterialParameterAssetColor : public MaterialParameterAsset {
 public:
  Ref<OrvanEngine::Texture> _MainTex;
  Ref<OrvanEngine::Texture> _MaskTex;
  float _Main_USpeed = 0;
  float _Main_VSpeed = 0;
  float _Main_RSpeed = 0;
  OrvanEngine::Color _RimColor{0, 0, 0, 0};
  OrvanEngine::Color _InnerColor{0, 0, 0, 0};
  float _InnerColorPower = 0;
  float _RimPower = 0;
  float _AlphaPower = 0;
  float _AllPower = 0;
  float _Intensity = 0;
  float _BlendDst = 0;

 protected:
  const char* FixedShaderPath() const override;
};

/// A see-through silhouette.
class MaterialParameterAssetTransparent : public MaterialParameterAsset {
 public:
  OrvanEngine::Color _Color{199 / 255.0f, 182 / 255.0f, 1, 0.5f};
  OrvanEngine::Color _Silhoutte_Color{199 / 255.0f, 182 / 255.0f, 1, 0.5f};
  float _ScaleSizeAlongNormals = 0.1f;

 protected:
  const char* FixedShaderPath() const override;
};

/// The picture's brightness in one colour.
class MaterialParameterAssetColorToColor : public MaterialParameterAsset {
 public:
  OrvanEngine::Color _Color{1, 1, 1, 1};

 protected:
  const char* FixedShaderPath() const override;
};

/// The picture tinted by one colour.
class MaterialParameterAssetColorToColorNoGray : public MaterialParameterAsset {
 public:
  OrvanEngine::Color _Color{1, 1, 1, 1};

 protected:
  const char* FixedShaderPath() const override;
};

/// Burning into view: "_DISSOLVEAPPEAR". Its own kind, not a kind of Dissolve.
class MaterialParameterAssetDissolveAppear : public MaterialParameterAsset {
 public:
  float _DissolveSpeed = 0.3f;
  float _StartAmount = 0.2f;
  float _Angle = 0;
  OrvanEngine::Color _FireColor{1, 0.92156863f, 0.015686275f, 1};
  OrvanEngine::Vector4 _ColorAnimate{0, 1, 0, 0};
  Ref<OrvanEngine::Texture> _NoiseTex;
  Ref<OrvanEngine::Texture> _MatCap;

 protected:
  const char* FixedShaderPath() const override;
};

/// Shading in the creases, and a fresnel edge: "_AO".
class MaterialParameterAssetAo : public MaterialParameterAsset {
 public:
  OrvanEngine::Color _FresnelColor{0, 0, 0, 0};
  float _FresnelPower = 0.8f;
  float _FresnelScale = 1;
  Ref<OrvanEngine::Texture> _MainTex;
  Ref<OrvanEngine::Texture> _BumpMap;

 protected:
  const char* FixedShaderPath() const override;
};

}  // namespace client
