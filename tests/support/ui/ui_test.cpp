/*
 * Sets up the scene that UI tests derive from, and reduces what a widget fills or a panel draws to
 * values that a matcher can compare. FillOf asks the widget for its geometry directly, QuadsOf and
 * UvsOf pass the points on to BoxesOfFours, and HasEdges then checks a box. The block font is
 * handed to UIFont in the constructor, before a test can make a label, and taken back in the
 * destructor.
 */
#include "support/ui/ui_test.h"

#include "platform/engine/math/bounds.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/screen.h"
#include "support/ui/block_font.h"

namespace test {

using namespace client;
using namespace OrvanEngine;

namespace {

// The size must be a multiple of four, since each round also reads the three points after i. An
// empty list gives no boxes.
template <class List>
std::vector<Vector4> BoxesOfFours(const List& points) {
  std::vector<Vector4> boxes;
  for (int i = 0; i < points.size; i += 4) {
    // The box starts as a single point at the first corner, so the origin is not drawn into it.
    // Corners (5, 5), (5, 20), (15, 20) and (15, 5) give (5, 5, 15, 20), in whatever order they
    // come.
    Bounds box(points[i], {});
    for (int corner = 1; corner < 4; ++corner) box.Encapsulate(Vector3(points[i + corner]));
    boxes.emplace_back(box.get_min().x, box.get_min().y, box.get_max().x, box.get_max().y);
  }
  return boxes;
}

Ref<UIAtlas::Sprite> NewImage(const std::string& name, Rect outer, float border) {
  const auto image = MakeRef<UIAtlas::Sprite>();
  image->name = name;
  image->outer = outer;
  // With a border of 10, {50, 50, 50, 50} gets the inner rectangle {60, 60, 30, 30}.
  image->inner = {outer.x + border, outer.y + border, outer.width - 2 * border,
                  outer.height - 2 * border};
  return image;
}

MATCHER_P(IsNearEdges, expected, "") {
  // The squared distance over the four edges together must stay below 0.001 squared. Two edges
  // that are each off by 0.0008 add up to 1.28e-6 and fail.
  return Vector4::Dot(arg - expected, arg - expected) < 1e-6f;
}

}  // namespace

UiTest::UiTest() : font(MakeBlockFont()), panel(NewObject("Panel")->AddComponent<UIPanel>()) {
  UIFont::CreateInstance()->set_TrueTypeFont(font);
}

// These settings are not members of the test, so without the reset they would carry over into the
// next test of the same process.
UiTest::~UiTest() {
  UIFont::CreateInstance()->set_TrueTypeFont(nullptr);
  UIPanel::ReOrderFrame = 0;
  Screen::Reset();
}

Handle<UILabel> UiTest::NewLabel(const std::string& text) {
  const Handle<UILabel> label = Add<UILabel>();
  label->set_FontSize(20);
  label->set_pivot(UIWidget::Pivot::TopLeft);
  label->set_text(text);
  return label;
}

Ref<UIAtlas> UiTest::NewAtlas() {
  const Handle<UIAtlas> atlas = NewObject("Atlas")->AddComponent<UIAtlas>();
  atlas->set_spriteMaterial(NewMaterial());
  atlas->set_spriteList(
      {NewImage("plain", {0, 0, 50, 50}, 0), NewImage("frame", {50, 50, 50, 50}, 10)});
  return atlas;
}

Ref<Material> UiTest::NewMaterial(int width, int height) {
  const auto material = MakeRef<Material>(Shader::Find("Sprites/Default"));
  material->set_mainTexture(MakeRef<Texture2D>(width, height));
  return material;
}

UIGeometry UiTest::FillOf(UIWidget& widget) {
  UIGeometry geometry;
  widget.OnFill(geometry.verts, geometry.uvs, geometry.cols);
  return geometry;
}

std::vector<Vector4> UiTest::QuadsOf(UIWidget& widget) {
  return BoxesOfFours(FillOf(widget).verts);
}

std::vector<Vector4> UiTest::UvsOf(UIWidget& widget) { return BoxesOfFours(FillOf(widget).uvs); }

Ref<Mesh> UiTest::MeshOf(const UIPanel& panel) {
  return panel.get_drawCall()->GetComponent<MeshFilter>()->get_sharedMesh();
}

std::vector<Ref<Material>> UiTest::MaterialsOf(const UIPanel& panel) {
  return panel.get_drawCall()->GetComponent<MeshRenderer>()->get_sharedMaterials();
}

std::string PngFile(int width, int height, base::FunctionRef<Color(int, int)> paint) {
  const auto texture = MakeRef<Texture2D>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, paint(x, y));
  }
  const base::Bytes file = texture->EncodeToPNG();
  // Built from a range, because a PNG holds zero bytes, at which a C string would end.
  return {file.begin(), file.end()};
}

std::string PngFile(int width, int height, Color color) {
  return PngFile(width, height, [color](int, int) { return color; });
}

testing::Matcher<Vector4> HasEdges(float left, float bottom, float right, float top) {
  return IsNearEdges(Vector4(left, bottom, right, top));
}

}  // namespace test

namespace OrvanEngine {

// GoogleTest finds PrintTo through the namespace of its argument, so both overloads have to stand
// in this one.
void PrintTo(const Vector2& v, std::ostream* out) { *out << v.ToString(); }

void PrintTo(const Vector4& v, std::ostream* out) {
  *out << FormatComponents({v.x, v.y, v.z, v.w}, "G5");
}

}  // namespace OrvanEngine
