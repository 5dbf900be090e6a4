/*
 * Checks how a component loads a picture by path into the texture widget beside it, and how it
 * sizes that widget. NewAttached prepares an inactive object and then activates it, after which
 * size and texture can be read without running a frame. The display is global state, set before a
 * widget wakes and restored by the fixture.
 */
#include "ui/textures/attach_texture.h"

#include "platform/engine/render/screen.h"
#include "support/resources/test_pack.h"
#include "support/ui/ui_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::PngFile;

class AttachTextureTest : public test::UiTest {
 protected:
  ~AttachTextureTest() override { Screen::SetDisplay(720, 1280, 0); }

  /// As a template would have it: on an object with a texture widget of that size.
  Handle<AttachTexture> NewAttached(const std::string& path, int width, int height, float y = 0,
                                    bool fix = false) {
    const auto picture = Add<UITexture>();
    // Keeps the component from waking before its path, size flag and position are set.
    picture->get_gameObject()->SetActive(false);
    picture->SetDimesions(width, height);
    picture->get_transform()->set_localPosition({0, y, 0});
    const auto attached = picture->get_gameObject()->AddComponent<AttachTexture>();
    attached->FixTexSize = fix;
    attached->set_TexturePath(path);
    picture->get_gameObject()->SetActive(true);
    return attached;
  }
  static Ref<Texture> Shown(Handle<AttachTexture> attached) {
    return attached->GetComponent<UITexture>()->get_mainTexture();
  }

  test::TestPack pack{{{"UI/Texture/Bg.png", PngFile(4, 2, Color::get_red())},
                       {"UI/Texture/Map.png", PngFile(8, 8, Color::get_red())}},
                      test::Content::kWith};
};

// On 1080 by 2520 the 720 by 1656 picture grows to (2.333 + 0.03) * 720 + 10, about 1712, the 10
// being its y. The slightly shorter and the narrower one keep their heights.
TEST_F(AttachTextureTest, ATallScreenStretchesAFullPictureAndAPathIsLoadedOncePerChange) {
  Screen::SetDisplay(1080, 2520, 0);
  const std::tuple<int, int, float, float> cases[] = {
      {720, 1656, 10, (2520.0f / 1080 + 0.03f) * 720 + 10},
      {720, 1600, 10, 1600},
      {700, 2000, 0, 2000},
  };
  for (const auto& [width, height, y, shown] : cases) {
    const auto attached = NewAttached("Bg", width, height, y);
    EXPECT_NEAR(attached->GetComponent<UITexture>()->get_height(), shown, 1) << height;
    EXPECT_EQ(Shown(attached)->get_width(), 4);
  }

  const auto fixed = NewAttached("Map", 100, 100, 0, true);
  const auto picture = fixed->GetComponent<UITexture>();
  EXPECT_EQ(picture->get_Dimensions(), Vector2(8, 8));
  // A size set by hand reveals a reload, which would bring back 8 by 8.
  picture->SetDimesions(100, 100);
  fixed->set_TexturePath("Map");
  EXPECT_EQ(picture->get_Dimensions(), Vector2(100, 100)) << "the same path is not loaded again";
  fixed->set_TexturePath("Bg");
  EXPECT_EQ(picture->get_Dimensions(), Vector2(4, 2));
}

}  // namespace
}  // namespace client
