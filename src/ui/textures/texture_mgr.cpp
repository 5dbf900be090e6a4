/*
 * Turns picture files and downloaded bytes into materials and keeps them in one map, keyed by path
 * or URL. The loading methods look in the map first, and on a miss build a texture and pass it to
 * Cache, which wraps it in a material and files it. An entry stays until one of the release
 * methods takes it out. Paths and URLs share the map, and the key says nothing of shader or
 * transparency, so the first request for a key settles both.
 */
#include "ui/textures/texture_mgr.h"

#include <algorithm>
#include <utility>

#include "platform/engine/render/texture_2d.h"
#include "resources/loader/res_loader.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// The size of a downloaded picture's texture when its bytes do not decode.
constexpr int kUndecodedSide = 100;

Ref<Shader> LoadShader(const std::string& path) { return Cast<Shader>(ResLoader::LoadAsset(path)); }

// The texture goes first, because it is reached through the material.
void DestroyWithTexture(const Ref<Material>& material) {
  if (!material) return;
  Object::Destroy(material->get_mainTexture());
  Object::Destroy(material);
}

}  // namespace

Ref<Material> TextureMgr::LoadTexture(const std::string& path, bool transparent) {
  return LoadTextureWithShader(kDefaultShader, path, transparent);
}

Ref<Material> TextureMgr::LoadTextureWithShader(const std::string& shaderName,
                                                const std::string& path, bool transparent) {
  // Looked up here as well as in BaseLoadTexture, so that a hit does not load the shader.
  if (const Ref<Material> cached = GetPoolTexture(path)) return cached;
  return BaseLoadTexture(LoadShader(shaderName), path, transparent);
}

Ref<Material> TextureMgr::BaseLoadTexture(Ref<Shader> s, const std::string& path,
                                          bool transparent) {
  if (const Ref<Material> cached = GetPoolTexture(path)) return cached;

  const TextureFormat format = transparent ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  const Ref<Texture2D> texture = Texture2D::New(1, 1, format, /*mipmaps=*/false);
  // The name doubles as the file's path: "a/b" with transparency is read from "Textures/a/b.png".
  texture->set_name(path + (transparent ? ".png" : ".jpg"));
  texture->set_wrapMode(TextureWrapMode::Clamp);
  if (const auto file = ResLoader::LoadRaw("Textures/" + texture->get_name())) {
    texture->LoadImage(*file);
  }
  // A missing file is cached too, so later calls get the same one-pixel texture until the path is
  // released.
  return Cache(path, std::move(s), texture);
}

Ref<Material> TextureMgr::LoadResizeTexture(UITexture& texture, const std::string& shaderName,
                                            const std::string& path, bool transparent,
                                            TextureResizeType type) {
  const Ref<Material> material = LoadTextureWithShader(shaderName, path, transparent);
  texture.set_material(material);
  ResizeUITexture(*material, texture, type);
  return material;
}

// For a 200 x 100 widget and a 400 x 100 picture, the height rule gives 400 x 100, the width rule
// 200 x 50. A material without a texture leaves the size as it was.
void TextureMgr::ResizeUITexture(const Material& newMat, UITexture& texture,
                                 TextureResizeType resizeType) {
  using enum TextureResizeType;
  Vector2 size(static_cast<float>(texture.get_width()), static_cast<float>(texture.get_height()));
  if (const Ref<Texture> picture = newMat.get_mainTexture()) {
    const auto width = static_cast<float>(picture->get_width());
    const auto height = static_cast<float>(picture->get_height());
    if (resizeType == ResizeBasedOnHeight) size.x = size.y / height * width;
    if (resizeType == ResizeBasedOnWidth) size.y = size.x / width * height;
    if (resizeType == ResizeBasedOnOrigin) size = Vector2(width, height);
  }
  texture.set_Dimensions(size);
}

Ref<Material> TextureMgr::LoadNetTexture(const std::string& url, const WebRequest& www) {
  // Without this the pool would hand back the old material and the new bytes would be ignored.
  ReleaseMaterial(url);
  return LoadNetTextureByWWW(url, www);
}

Ref<Material> TextureMgr::LoadNetTextureByWWW(const std::string& url, const WebRequest& www) {
  return LoadNetTexturePlus(url, kDefaultShader, www.get_bytes());
}

Ref<Material> TextureMgr::LoadNetTexturePlus(const std::string& url, const std::string& shaderName,
                                             const base::Bytes& pngByte) {
  if (const Ref<Material> cached = GetPoolTexture(url)) return cached;
  const Ref<Texture2D> texture = Texture2D::New(kUndecodedSide, kUndecodedSide);
  // The pool is not told whether the bytes decoded; the entry is made either way.
  texture->LoadImage(pngByte);
  return Cache(url, LoadShader(shaderName), texture);
}

Ref<Material> TextureMgr::LoadNetImage(const std::string& url, const std::string& shaderName,
                                       Image image) {
  if (const Ref<Material> cached = GetPoolTexture(url)) return cached;
  const auto texture = MakeRef<Texture2D>();
  texture->SetImage(std::move(image));
  return Cache(url, LoadShader(shaderName), texture);
}

// Overwrites an entry without destroying its material, so callers look in the pool first.
Ref<Material> TextureMgr::Cache(const std::string& key, Ref<Shader> shader, Ref<Texture> texture) {
  const Ref<Material> material = Material::New(std::move(shader));
  material->set_mainTexture(std::move(texture));
  return mTextures[key] = material;
}

Ref<Material> TextureMgr::GetPoolTexture(const std::string& url) const {
  const auto found = mTextures.find(url);
  return found != mTextures.end() ? found->second : nullptr;
}

// Walks the entries, since the map is keyed by name and not by material. An empty reference is
// never found.
bool TextureMgr::CheckIfInMgr(Ref<Material> mat) const {
  return mat && std::ranges::any_of(mTextures, [&](auto& entry) { return entry.second == mat; });
}

// Takes the entry out before destroying it, so the pool never offers a destroyed material. Widgets
// share the texture, so none should still be showing it. An unknown name does nothing.
void TextureMgr::ReleaseMaterial(const std::string& textname) {
  if (const auto entry = mTextures.extract(textname)) DestroyWithTexture(entry.mapped());
}

void TextureMgr::ReleaseAll(bool isDestroy) {
  // The map is emptied before the loop starts. Without isDestroy the pool only gives up its
  // references, and a material that has no main texture is not destroyed in either case.
  for (const auto& [key, material] : std::exchange(mTextures, {})) {
    if (isDestroy && material && material->get_mainTexture()) DestroyWithTexture(material);
  }
}

void TextureMgr::SetSpriteRenderSpr(SpriteRenderer& sr, const std::string& path) {
  sr.sprite = ResLoader::Load<Sprite>(path);
}

}  // namespace client
