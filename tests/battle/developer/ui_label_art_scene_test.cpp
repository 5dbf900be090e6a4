/*
 * Tests a developer scene that spells a text in sprites, using a mapping from characters to sprite
 * names read from a text asset. The first test calls the parser directly. The second works the
 * scene's on-screen button with posted mouse events and reads back the sprites that the label laid
 * out.
 */
#include "battle/developer/ui_label_art_test.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/input/input.h"
#include "resources/loader/res_loader.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::Pair;

constexpr int kSide = 256;

constexpr char kRow[] = R"({"name": "Row", "components": [{"class": "UILabelArt"}],
  "children": [{"name": "Cell", "components": [{"class": "UISprite"}]}]})";

class UILabelArtSceneTest : public test::BattleTest {
 protected:
  // The digits file mixes line ends and stray bars on purpose, so the scene test goes through the
  // parser's untidy cases too.
  UILabelArtSceneTest()
      : BattleTest({{"UI/Row.prefab.json", kRow},
                    {"UI/Digits.txt", "1|shuzi_1\r\n2|shuzi_2|\r\n|3|shuzi_3"}}) {
    GUI::set_font(test::LoadTestFont());
    scene = NewObject("Scene")->AddComponent<UILabelArtTest>();
    scene->labelArt = Place("UI/Row")->GetComponent<UILabelArt>();
  }
  ~UILabelArtSceneTest() override { GUI::set_font(nullptr); }

  static void Click(Vector2 at) {
    for (const bool down : {true, false}) {
      // The interface counts y from the top and the input from the bottom: 135 is posted as 256 -
      // 135 = 121. Press and release each get a frame of their own.
      Input::Post(MouseMoveEvent{{at.x, kSide - at.y}});
      Input::Post(KeyEvent{KeyCode::Mouse0, down});
      RunFrames();
    }
  }

  std::vector<std::string> Spelt() const {
    std::vector<std::string> names;
    for (const Handle<UISprite>& sprite : scene->labelArt->spriteList) {
      // Sprites without a name, or parked at outPos, are not part of the visible text.
      if (!sprite->get_spriteName().empty() &&
          sprite->get_transform()->get_localPosition() != UILabelArt::outPos) {
        names.push_back(sprite->get_spriteName());
      }
    }
    return names;
  }

  test::OffscreenWindow window{kSide, kSide};
  Handle<UILabelArtTest> scene;
};

TEST_F(UILabelArtSceneTest, TheMappingReadsAsPairsOfACharacterAndItsSprite) {
  // Bars and CRLFs both part the text, and empty pieces drop out. The pieces are then paired: "3x"
  // counts by its first character alone, and the final "4" has no partner and is left out.
  EXPECT_THAT(UILabelArtTest::ReadSpriteNames("1|one\r\n2|two|\r\n|3x|three|4"),
              ElementsAre(Pair("1", "one"), Pair("2", "two"), Pair("3", "three")));
  // A lone line feed parts nothing.
  EXPECT_THAT(UILabelArtTest::ReadSpriteNames("万|wan|\n|x"),
              ElementsAre(Pair("\n", "x"), Pair("万", "wan")));
  EXPECT_TRUE(UILabelArtTest::ReadSpriteNames("|\r\n|").empty());
}

TEST_F(UILabelArtSceneTest, SetTextSpellsTheEditedTextThroughTheMapping) {
  RunFrames();
  Click({60, 135});  // No mapping yet: no "设置文字" either.
  EXPECT_TRUE(Spelt().empty());

  scene->mapText = ResLoader::Load<TextAsset>("UI/Digits");
  scene->text = "3121";
  // The button has to be on screen before it can be clicked, so a frame runs with the mapping in
  // place.
  RunFrames();
  window.Keep("ui_label_art_test");
  Click({60, 135});  // "设置文字"
  EXPECT_THAT(Spelt(), ElementsAre("shuzi_3", "shuzi_1", "shuzi_2", "shuzi_1"));
}

}  // namespace
}  // namespace client
