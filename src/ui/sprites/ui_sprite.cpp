/*
 * Looks up a named atlas image, turns its rectangle into texture coordinates and draws it as one
 * quad. Changing the atlas or the name leads to ReloadSprite, which drops the cached image so that
 * UpdateUVs, by way of Init, looks it up again and stores the result in mOuterUV. OnFill only
 * reads mOuterUV, so the coordinates must be worked out before a fill. A failed lookup leaves the
 * old value there, which is why the last image goes on showing.
 */
#include "ui/sprites/ui_sprite.h"

#include "resources/log/qv_debug.h"
#include "ui/common/vexa_math.h"
#include "ui/widgets/quad_writer.h"

namespace client {

using namespace OrvanEngine;

namespace {

Vector2 WholeSize(Vector2 size) {
  return {Mathf::Round(std::abs(size.x)), Mathf::Round(std::abs(size.y))};
}

/// `at_start` in the first column or row, `at_end` in the last, and halfway in between.
float ByPlace(int place, float at_start, float at_end) {
  return Mathf::LerpUnclamped(at_start, at_end, place * 0.5f);
}

}  // namespace

void UISprite::set_atlas(Ref<UIAtlas> atlas) {
  if (mAtlas == atlas) return;
  mAtlas = atlas;
  set_material(atlas ? atlas->get_spriteMaterial() : nullptr);
  // A name that is already set is kept, even if the new atlas has no such image.
  if (mSpriteName.empty() && atlas && !atlas->get_spriteList().empty()) {
    if (const Ref<UIAtlas::Sprite> first = atlas->get_spriteList()[0]) mSpriteName = first->name;
  }
  ReloadSprite();
}

void UISprite::set_spriteName(const std::string& name) {
  if (mSpriteName == name) return;
  mSpriteName = name;
  ReloadSprite();
}

// mSprite has to be cleared first, because Init looks up only when there is none. mChanged is set
// here as well, since UpdateUVs leaves it alone when the coordinates come out equal.
void UISprite::ReloadSprite() {
  mSprite = nullptr;
  mChanged = true;
  UpdateUVs();
}

void UISprite::Init() {
  if (mAtlas && !get_material()) set_material(mAtlas->get_spriteMaterial());
  if (mAtlas && !mSprite && !mSpriteName.empty()) mSprite = mAtlas->GetSprite(mSpriteName);
}

// The result is compared, not the image's rectangle: a repack may keep that and grow the texture.
void UISprite::UpdateUVs() {
  Init();
  const Ref<Texture> texture = get_mainTexture();
  if (!mAtlas || !mSprite || !texture) return;
  Rect uv = mSprite->outer;
  if (mAtlas->get_coordinates() == UIAtlas::Coordinates::Pixels) {
    uv = VEXAMath::ConvertToTexCoords(uv, texture->get_width(), texture->get_height());
  }
  if (std::exchange(mOuterUV, uv) != uv) mChanged = true;
}

Rect UISprite::get_outerUV() {
  UpdateUVs();
  return mOuterUV;
}

void UISprite::OnAddWidget() {
  if (!mAtlas) return;
  set_material(mAtlas->get_spriteMaterial());
  ReloadSprite();
}

void UISprite::OnStart() {
  if (IsKeepOriSize) MakePixelPerfectWithSizeInAtlas();
  UpdateUVs();
}

// Catches a name that reached mSpriteName without the setter. mLastName starts out empty, so the
// first name counts as a change too.
bool UISprite::OnUpdate() {
  if (mLastName == mSpriteName) return false;
  mLastName = mSpriteName;
  ReloadSprite();
  return true;
}

Vector3 UISprite::GetSpriteSize() {
  // Comes before the texture is read, since it may assign the material through Init. A uv.width of
  // 0.25 on a texture 256 wide gives 64.
  const Rect uv = get_outerUV();
  const Ref<Texture> texture = get_mainTexture();
  if (!texture) return {0, 0, 1};
  const Vector2 size =
      WholeSize({uv.width * texture->get_width(), uv.height * texture->get_height()});
  return {size.x, size.y, 1};
}

Vector2 UISprite::GetSpriteSizeByName(const std::string& name) {
  if (!mAtlas) {
    QVDebug::Log("atlas is null!!");
    return {};
  }
  const Ref<UIAtlas::Sprite> sprite = mAtlas->GetSprite(name);
  if (!sprite) {
    QVDebug::Log("GetSpriteSizeByName Wrong!Wrong spriteName.");
    return {};
  }
  return WholeSize(sprite->outer.get_size());
}

void UISprite::MakePixelPerfectWithSizeInAtlas() {
  const Vector3 size = GetSpriteSize();
  if (get_mainTexture()) set_Dimensions(size);
}

void UISprite::MakePixelPerfect() {
  MakePixelPerfectWithSizeInAtlas();
  UIWidget::MakePixelPerfect();
}

// In parts of the widget's size. Without padding, a centred pivot gives (-0.5, 0.5), so
// get_drawingDimensions spans half the size to either side.
Vector2 UISprite::get_pivotOffset() const {
  if (!mSprite) return {};
  return {ByPlace(ColumnOf(mPivot), mSprite->paddingLeft, -1 - mSprite->paddingRight),
          ByPlace(RowOf(mPivot), -mSprite->paddingTop, 1 + mSprite->paddingBottom)};
}

Vector4 UISprite::get_drawingDimensions() const {
  const Vector2 pivot = get_pivotOffset();
  const float x0 = pivot.x * mWidth, x1 = x0 + mWidth;
  float y0 = (pivot.y - 1) * mHeight, y1 = pivot.y * mHeight;
  if (mSprite) {
    // With paddings of 10 each, an outer height of 60 and an mHeight of 160, the scale is 2 and 20
    // units come off each end.
    const float below = std::trunc(mSprite->paddingBottom), above = std::trunc(mSprite->paddingTop);
    const float whole = below + above + std::trunc(mSprite->outer.height);
    const float scale = whole != 0 ? mHeight / whole : 0;
    y0 += below * scale;
    y1 -= above * scale;
  }

  if (!mAtlas) QVDebug::Log(get_name() + "lose the atlas!");
  const Vector4 border = get_border() * (mAtlas ? pixel_size() : 0);
  // Keeps room for the borders: with a width of 100 from 0, borders of 20 together and a region
  // from 0.25 to 0.75, the edges are 20 and 80.
  const Vector2 fixed(border.x + border.z, border.y + border.w);
  // An empty bar shows nothing, not even its borders.
  return {Mathf::Lerp(x0, x1 - fixed.x, mDrawRegion.x),
          Mathf::Lerp(y0, y1 - fixed.y, mDrawRegion.y),
          mDrawRegion.z == 0 ? x0 : Mathf::Lerp(x0 + fixed.x, x1, mDrawRegion.z),
          Mathf::Lerp(y0 + fixed.y, y1, mDrawRegion.w)};
}

void UISprite::OnFill(VertexList& verts, UvList& uvs, ColorList& cols) {
  const Edges area = get_drawingDimensions();
  if (HasArea(area)) QuadWriter{verts, uvs, cols, mColor, vertex_z()}.Add(area, EdgesOf(mOuterUV));
}

}  // namespace client
