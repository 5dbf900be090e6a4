#pragma once

#include <vector>

#include "support/engine/engine_test.h"
#include "ui/panels/ui_panel.h"
#include "ui/sprites/ui_atlas.h"
#include "ui/text/ui_label.h"
#include "ui/textures/ui_texture.h"

namespace test {

/// A scene with one panel at the origin, whose labels print in the block font. Nothing is drawn.
class UiTest : public EngineTest {
 protected:
  UiTest();
  ~UiTest() override;

  /// A component on a new object, below the panel unless another parent is given.
  template <class T>
  Handle<T> Add(Handle<OrvanEngine::GameObject> parent = nullptr) {
    return NewObject("Part", parent ? parent : panel->get_gameObject())->AddComponent<T>();
  }

  /// Of size 20, so that a letter is 10 wide and 15 high, with its pivot at the top left.
  Handle<client::UILabel> NewLabel(const std::string& text);

  /// A sprite of 100 x 100 that shows the image "plain", with its pivot at the bottom left.
  template <class T>
  Handle<T> NewSprite(Ref<client::UIAtlas> atlas, int depth = 0) {
    const Handle<T> sprite = Add<T>();
    sprite->set_atlas(atlas);
    sprite->set_pivot(client::UIWidget::Pivot::BottomLeft);
    sprite->set_depth(depth);
    return sprite;
  }

  /// With a blank texture of 100 x 100, and two images: "plain" is its top left quarter, and
  /// "frame" the bottom right one, with borders of 10.
  static Ref<client::UIAtlas> NewAtlas();

  /// With a blank texture.
  static Ref<OrvanEngine::Material> NewMaterial(int width = 100, int height = 100);

  /// The box around each quad of a fill made now, in the widget's space: left, bottom, right, top.
  static std::vector<OrvanEngine::Vector4> QuadsOf(client::UIWidget& widget);
  /// The same for the texture coordinates.
  static std::vector<OrvanEngine::Vector4> UvsOf(client::UIWidget& widget);
  static client::UIGeometry FillOf(client::UIWidget& widget);

  /// What a panel draws with. They throw while it draws nothing.
  static Ref<OrvanEngine::Mesh> MeshOf(const client::UIPanel& panel);
  static std::vector<Ref<OrvanEngine::Material>> MaterialsOf(const client::UIPanel& panel);

  Ref<OrvanEngine::Font> font;
  Handle<client::UIPanel> panel;
};

/// The text of a PNG file, for a test's pack. `paint` counts y from the bottom.
std::string PngFile(int width, int height, base::FunctionRef<OrvanEngine::Color(int, int)> paint);
std::string PngFile(int width, int height, OrvanEngine::Color color);

/// Matches the edges of a rectangle, within a thousandth.
testing::Matcher<OrvanEngine::Vector4> HasEdges(float left, float bottom, float right, float top);

}  // namespace test

namespace OrvanEngine {

void PrintTo(const Vector2& v, std::ostream* out);
void PrintTo(const Vector4& v, std::ostream* out);

}  // namespace OrvanEngine
