#pragma once

#include <optional>
#include <string>

#include "platform/engine/render/texture_2d.h"
#include "ui/widgets/ui_widget.h"

namespace client {

/// A widget that shows a whole texture. It owns its material, and shares the texture.
class UITexture : public UIWidget {
 public:
  /// A resource path. None clears the texture; an empty one is reported as a script's error.
  using Path = std::optional<std::string>;

  /// Moves the left, bottom, right and top edge of what is shown, in widget units.
  OrvanEngine::Vector4 UVOffset;
  std::string MaterialPath;  ///< Kept for the scripts.

  /// Keeps a copy, and destroys the material that it had.
  void set_material(Ref<OrvanEngine::Material> material) override;

  /// A widget that has no material gets the plain one.
  Ref<OrvanEngine::Texture> get_MainTexture() { return get_mainTexture(); }
  void set_MainTexture(Ref<OrvanEngine::Texture> texture);
  bool IsNoLoaded() { return !get_mainTexture(); }

  /// Does nothing for the path that it was given last, unless `needRefresh`. A full-screen
  /// background is stretched to a very tall screen.
  void SetMainTextureByPath(const Path& texturePath, bool needRefresh);
  /// Loads at once, despite its name; `suffix` is not used.
  Ref<OrvanEngine::Texture2D> AysnLoadTex(const std::string& strPath, const std::string& suffix);

  /// Each of the presets gives it a material of one shader, and a texture. Where the shader is
  /// missing, that is logged and the material stays. These three keep theirs when asked again.
  void SetCommonTexture(const Path& texPath);
  void SetGrayTexture(const Path& texPath);
  void SetStencilTexture(const Path& texPath, int stencilComp, int stencil, int stencilOp);

  void SetWhiteTexture(const Path& texPath);

  /// Masked by the picture `bgPath` of "UI/Icon/HeroIcon/". The scroll-view forms also hide what
  /// lies outside a band of the panel's y.
  void SetMainTextureCastByPath(const Path& texturePath, const std::string& bgPath);
  void SetMainTextureCastScrollViewByPath(const Path& texturePath, const std::string& bgPath,
                                          float Height, float center);
  void SetGrayTextureCast(const Path& texPath, const std::string& bgPath);
  void SetGrayTextureCastScrollView(const Path& texPath, const std::string& bgPath, float Height,
                                    float center);

  /// A radial wipe of that picture. The material's "_CullOff" is the part cut away: all, at first.
  void SetUpCDTexture(const std::string& texPath);
  void AddFogTexture(Ref<OrvanEngine::Texture> fogTex);

  /// Clears the main texture.
  static void ReleaseMaterialAndTexture(Ref<OrvanEngine::Material> mat);
  /// Leaves the widget without a material.
  void ReleaseSyncLoadMaterial();

  /// Takes the texture's size, and a scale of 1.
  void MakePixelPerfect() override;
  /// Takes the texture's size, enlarged by as much as the screen's shape differs from 16:9.
  void SetPixelScreen();

  OrvanEngine::Vector4 get_drawingDimensions() const override;
  void OnAddWidget() override;
  void OnRemoveWidget() override;
  void OnFill(VertexList& verts, UvList& uvs, ColorList& cols) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OwnMaterial();
  bool UsePreset(const std::string& shader_path);
  bool KeepOrUsePreset(const std::string& shader_path);
  bool UseMask(const std::string& shader_path, const std::string& mask);
  void SetCastBand(float height, float center);
  void FitTallScreen();

  Path oldTexturePath = "";
  std::string oldMaterialName;  // The shader path of the preset that it has, if any.
  bool owns_material_ = false;  // Until it wakes, it shares its template's.
};

}  // namespace client
