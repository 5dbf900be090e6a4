/*
 * Draws one texture through a material that belongs to the widget alone. Material changes go
 * through set_material, which swaps the old copy for a new one and keeps the panel informed. The
 * preset methods choose the material first and then load the texture into it, because a new
 * material starts without one. The shader path and texture path last used are remembered, which
 * lets a repeated call skip work; a new material therefore has to force the texture to load again,
 * even for the same path.
 */
#include "ui/textures/ui_texture.h"

#include "base/log.h"
#include "platform/engine/render/screen.h"
#include "resources/loader/res_loader.h"
#include "script-host/vm/lua_instance.h"
#include "ui/panels/ui_panel.h"
#include "ui/widgets/quad_writer.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr char kPlainShader[] = "Shader/VEXA/Shaders/Unlit - Transparent Colored";
constexpr char kGrayShader[] = "Shader/VEXA/Shaders/Unlit - Gray";
constexpr char kWhiteShader[] = "Shader/VEXA/Shaders/Unlit - White";
constexpr char kStencilShader[] = "Shader/VEXA/Shaders/Unlit - Transparent Colored Stencil";
constexpr char kMaskedShader[] = "Shader/VEXA/Shaders/Unlit - Masked Tex";
constexpr char kMaskedGrayShader[] = "Shader/VEXA/Shaders/Unlit - Masked Gray";
constexpr char kCoolDownShader[] = "Shader/VEXA/Shaders/CircleCoolDown";
constexpr char kFogShader[] = "Shader/VEXA/Shaders/Unlit - Transparent Colored (FogTex)";

constexpr float kWideAspect = 1.7777778f;

// A full-screen background is drawn for screens of up to this height, at this width.
constexpr int kBackgroundWidth = 720;
constexpr int kBackgroundHeight = 1656;
// This is 1656 / 720: beyond it the background no longer covers the screen's height.
constexpr float kTallestAspect = 2.3f;
constexpr float kTallMargin = 0.03f;

// Empty when the shader is missing, so that callers can keep the material they have.
Ref<Material> NewPreset(const std::string& shader_path) {
  const Ref<Shader> shader = Cast<Shader>(ResLoader::LoadAsset(shader_path));
  if (!shader) base::LogError("The shader \"{}\" is missing", shader_path);
  return shader ? MakeRef<Material>(shader) : nullptr;
}

Vector2 SizeOf(const Texture& texture) {
  return Vector2(texture.get_width(), texture.get_height());
}

}  // namespace

void UITexture::Awake() {
  UIWidget::Awake();
  OwnMaterial();
}

void UITexture::OnDestroy() {
  ReleaseSyncLoadMaterial();
  UIWidget::OnDestroy();
}

// Copies a shared material once and sets the flag in the same step. With no material the flag
// stays as it is, so one that arrives later is still copied.
void UITexture::OwnMaterial() {
  if (mMat && !std::exchange(owns_material_, true)) mMat = MakeRef<Material>(mMat);
}

void UITexture::set_material(Ref<Material> material) {
  MarkMaterialReplaced();  // For the old one, should there be no new one.
  // The panel has to let go of the old material before it is destroyed.
  if (mPanel) mPanel->SetDrawsDirectly(mMat, false);
  // A material still shared with the template is not this widget's to destroy.
  if (owns_material_) Destroy(mMat);

  mMat = material ? MakeRef<Material>(material) : nullptr;
  owns_material_ = true;
  // Any material may come in here, so the preset's name no longer holds; UsePreset sets it again
  // afterwards.
  oldMaterialName.clear();
  if (mPanel) mPanel->SetDrawsDirectly(mMat, true);
  MarkMaterialReplaced();
  MarkAsChanged();
}

void UITexture::OnAddWidget() {
  // The panel must get the widget's own copy, as that is the one later withdrawn from it.
  OwnMaterial();
  if (mPanel) mPanel->SetDrawsDirectly(mMat, true);
}

void UITexture::OnRemoveWidget() {
  if (mPanel) mPanel->SetDrawsDirectly(mMat, false);
}

void UITexture::set_MainTexture(Ref<Texture> texture) {
  // Clearing a widget that has no material needs no preset. For a real texture the plain one is
  // made, and if its shader is missing the call ends here.
  if (!mMat && (!texture || !UsePreset(kPlainShader))) return;
  // Editing a shared material would change the picture of the others that use it.
  OwnMaterial();
  mMat->set_mainTexture(std::move(texture));
  MarkMaterialEdited();
}

void UITexture::SetMainTextureByPath(const Path& texturePath, bool needRefresh) {
  if (texturePath == oldTexturePath && !needRefresh) return;
  // Remembered before loading, so a path that brought no texture is not tried again unless
  // needRefresh is set.
  oldTexturePath = texturePath;
  if (!texturePath) return set_MainTexture(nullptr);
  if (texturePath->empty()) {
    LuaInstance::instance().Get().L_DoString("LuaDebug.LogError('Set Texture name is null')");
    return;
  }
  set_MainTexture(ResLoader::Load<Texture2D>(*texturePath));
  FitTallScreen();
}

// A 1080 x 2520 screen has an aspect of 2.333, so the height becomes 2.363 * 720, about 1702. It
// is worked out from the fixed width, so repeated calls do not make the widget grow.
void UITexture::FitTallScreen() {
  const float aspect = static_cast<float>(Screen::get_height()) / Screen::get_width();
  if (mWidth != kBackgroundWidth || mHeight < kBackgroundHeight || aspect <= kTallestAspect) return;
  set_Dimensions({kBackgroundWidth, (aspect + kTallMargin) * kBackgroundWidth});
}

Ref<Texture2D> UITexture::AysnLoadTex(const std::string& strPath, const std::string&) {
  return strPath.empty() ? nullptr : ResLoader::Load<Texture2D>(strPath);
}

/// False when the shader is missing.
bool UITexture::UsePreset(const std::string& shader_path) {
  const Ref<Material> preset = NewPreset(shader_path);
  if (!preset) return false;
  set_material(preset);
  // Must follow set_material, which clears the name.
  oldMaterialName = shader_path;
  return true;
}

/// True when the material is a new one, which has no texture yet.
bool UITexture::KeepOrUsePreset(const std::string& shader_path) {
  // The result serves as needRefresh for the texture. It is also false when the shader is missing,
  // since the old material then still has its texture.
  return !(mMat && oldMaterialName == shader_path) && UsePreset(shader_path);
}

void UITexture::SetCommonTexture(const Path& texPath) {
  SetMainTextureByPath(texPath, KeepOrUsePreset(kPlainShader));
}

void UITexture::SetGrayTexture(const Path& texPath) {
  SetMainTextureByPath(texPath, KeepOrUsePreset(kGrayShader));
}

void UITexture::SetStencilTexture(const Path& texPath, int stencilComp, int stencil,
                                  int stencilOp) {
  const bool is_new = KeepOrUsePreset(kStencilShader);
  // The values are written on each call, as they may differ while the material is kept. If the
  // shader was missing, the widget may have another material or none, and is left alone.
  if (oldMaterialName == kStencilShader) {
    mMat->SetInt("_StencilComp", stencilComp);
    mMat->SetInt("_Stencil", stencil);
    mMat->SetInt("_StencilOp", stencilOp);
    MarkMaterialEdited();
  }
  SetMainTextureByPath(texPath, is_new);
}

void UITexture::SetWhiteTexture(const Path& texPath) {
  if (UsePreset(kWhiteShader)) mMat->SetInt("_BeAttack", 1);
  // The material is made anew each time, so the texture must be loaded even for an unchanged path.
  SetMainTextureByPath(texPath, true);
}

bool UITexture::UseMask(const std::string& shader_path, const std::string& mask) {
  if (!UsePreset(shader_path)) return false;
  mMat->SetTexture("_Mask", ResLoader::Load<Texture2D>("UI/Icon/HeroIcon/" + mask));
  return true;
}

// Needs a material, so callers check UseMask first. A height of 200 around 50 gives a band from
// -50 to 150.
void UITexture::SetCastBand(float height, float center) {
  mMat->SetFloat("_CastPosMinY", center - height / 2);
  mMat->SetFloat("_CastPosMaxY", center + height / 2);
}

void UITexture::SetMainTextureCastByPath(const Path& texturePath, const std::string& bgPath) {
  UseMask(kMaskedShader, bgPath);
  SetMainTextureByPath(texturePath, true);
}

void UITexture::SetMainTextureCastScrollViewByPath(const Path& texturePath,
                                                   const std::string& bgPath, float Height,
                                                   float center) {
  if (UseMask(kMaskedShader, bgPath)) SetCastBand(Height, center);
  SetMainTextureByPath(texturePath, true);
}

void UITexture::SetGrayTextureCast(const Path& texPath, const std::string& bgPath) {
  UseMask(kMaskedGrayShader, bgPath);
  SetMainTextureByPath(texPath, true);
}

void UITexture::SetGrayTextureCastScrollView(const Path& texPath, const std::string& bgPath,
                                             float Height, float center) {
  if (UseMask(kMaskedGrayShader, bgPath)) SetCastBand(Height, center);
  SetMainTextureByPath(texPath, true);
}

void UITexture::SetUpCDTexture(const std::string& texPath) {
  if (UsePreset(kCoolDownShader)) {
    // The caller's picture goes into "_ShowTex"; the main texture is the fixed cooldown picture.
    mMat->SetTexture("_ShowTex", ResLoader::Load<Texture2D>(texPath));
    mMat->SetFloat("_CullOff", 1);
  }
  SetMainTextureByPath("UI/Icon/Joystick/cooldown", true);
}

void UITexture::AddFogTexture(Ref<Texture> fogTex) {
  UsePreset(kFogShader);
  set_MainTexture(std::move(fogTex));
}

void UITexture::ReleaseMaterialAndTexture(Ref<Material> mat) {
  if (mat) mat->set_mainTexture(nullptr);
}

void UITexture::ReleaseSyncLoadMaterial() {
  // Only an own material is cleared, because a shared one would lose its texture for its other
  // users too.
  if (owns_material_) ReleaseMaterialAndTexture(mMat);
  set_material(nullptr);
  oldTexturePath = "";  // Or the same picture could never be shown again.
}

void UITexture::MakePixelPerfect() {
  const Ref<Texture> texture = get_mainTexture();
  if (!texture) return;
  get_transform()->set_localScale(Vector3::get_one());
  set_Dimensions(SizeOf(*texture));
}

void UITexture::SetPixelScreen() {
  const Ref<Texture> texture = get_mainTexture();
  if (!texture) return;
  const float aspect = static_cast<float>(Screen::get_width()) / Screen::get_height();
  // Of the ratio and its inverse the larger is taken, so the picture never shrinks: a 1080 x 1920
  // screen, with an aspect of 0.5625, gives a factor of about 3.16.
  set_Dimensions(SizeOf(*texture) * std::max(aspect / kWideAspect, kWideAspect / aspect));
}

Vector4 UITexture::get_drawingDimensions() const {
  return DrawnPart(Vector2::Scale(get_pivotOffset() - Vector2::get_up(), get_Dimensions()));
}

void UITexture::OnFill(VertexList& verts, UvList& uvs, ColorList& cols) {
  // At least 1, so that an empty widget does not divide by zero below.
  const Vector2 size(std::max(mWidth, 1), std::max(mHeight, 1));
  // Offsets become fractions of the widget: at a width of 200, a left offset of 20 starts at 0.1
  // and a right offset of -20 ends at 0.9.
  const Edges uv(UVOffset.x / size.x, UVOffset.y / size.y, 1 + UVOffset.z / size.x,
                 1 + UVOffset.w / size.y);
  QuadWriter{verts, uvs, cols, mColor, vertex_z()}.Add(get_drawingDimensions(), uv);
}

}  // namespace client
