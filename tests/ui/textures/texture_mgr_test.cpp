/*
 * Checks the caches that hand out materials, atlas copies and localized texts to widgets.
 * TextureMgr keeps a material by path or address, and the tests compare references to see whether
 * one was reused, replaced or destroyed. Destroyed objects are looked at only after a frame has
 * run, when their references test as false. AtlasManager keeps its copies in static state, whereas
 * the texture tests use a manager of their own.
 */
#include "ui/textures/texture_mgr.h"

#include "pictures.h"
#include "support/resources/test_pack.h"
#include "support/script/script_vm.h"
#include "support/ui/ui_test.h"
#include "ui/sprites/atlas_manager.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/text/localization_label_text.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::Png;
using test::WidthOf;
using enum TextureMgr::TextureResizeType;

class TextureMgrTest : public test::UiTest {
 protected:
  // A separate instance for each test, so no pool carries over from one to the next.
  TextureMgr textures;
};

TEST_F(TextureMgrTest, APathKeepsItsFirstMaterialAndAMissingFileGivesOnePixel) {
  const test::TestPack pack({{"Textures/Sky.png.raw", Png(8)}, {"Textures/Wall.jpg.raw", Png(4)}},
                            test::Content::kWith);
  const Ref<Material> sky = textures.LoadTexture("Sky", true);
  EXPECT_EQ(WidthOf(sky), 8);
  EXPECT_TRUE(sky->get_shader());
  // The path alone is the key: neither the other shader name nor the other file type leads to a
  // second material.
  EXPECT_EQ(textures.LoadTextureWithShader("Another", "Sky", false), sky);
  EXPECT_TRUE(textures.CheckIfInMgr(sky));
  EXPECT_FALSE(textures.CheckIfInMgr(nullptr));

  EXPECT_EQ(WidthOf(textures.LoadTexture("Wall", false)), 4);
  EXPECT_EQ(WidthOf(textures.LoadTexture("Missing", false)), 1);
}

// The picture is 200 by 50 and the widget 100 by 100. Keeping the width gives a height of 100 * 50
// / 200 = 25; keeping the height gives a width of 100 * 200 / 50 = 400.
TEST_F(TextureMgrTest, ResizesAWidgetToItsPicture) {
  const test::TestPack pack(test::Sources{{"Textures/Banner.png.raw", Png(200, 50)}});
  const std::pair<TextureMgr::TextureResizeType, Vector2> kCases[] = {
      {NotResize, {100, 100}},
      {ResizeBasedOnOrigin, {200, 50}},
      {ResizeBasedOnWidth, {100, 25}},
      {ResizeBasedOnHeight, {400, 100}}};
  for (const auto& [type, size] : kCases) {
    const Handle<UITexture> widget = Add<UITexture>();
    widget->set_Dimensions({100, 100});
    textures.LoadResizeTexture(*widget, "", "Banner", true, type);
    EXPECT_EQ(widget->get_Dimensions(), size);
    EXPECT_EQ(WidthOf(widget->get_material()), 200);
  }
}

TEST_F(TextureMgrTest, OnlyLoadNetTextureReplacesAndReleasingDestroysOnlyWhenAsked) {
  const test::TempFolder folder;
  const Ref<WebRequest> www = WebRequest::Get("file://" + folder.Write("picture", Png(3)));
  ASSERT_TRUE(RunUntil([&] { return www->get_isDone(); }));

  const Ref<Material> first = textures.LoadNetTexturePlus("url", "", base::ToBytes(Png(2)));
  const Ref<Texture> first_texture = first->get_mainTexture();
  // The request holds a picture 3 wide, but the address is already pooled, so the first material
  // comes back. The next call replaces it and destroys the old one with its texture.
  EXPECT_EQ(textures.LoadNetTextureByWWW("url", *www), first);
  const Ref<Material> kept = textures.LoadNetTexture("url", *www);
  // Forgets the material without destroying it, so the next load has to make a new one, which the
  // second release then destroys.
  textures.ReleaseAll(false);
  const Ref<Material> destroyed = textures.LoadNetTextureByWWW("url", *www);
  textures.ReleaseAll(true);

  RunFrames();
  EXPECT_FALSE(first || first_texture || destroyed);
  EXPECT_EQ(WidthOf(kept), 3);
}

using AtlasManagerTest = test::UiTest;

TEST_F(AtlasManagerTest, SpritesOfOneAtlasShareOneCopyUntilItIsReleased) {
  const Ref<UIAtlas> shared = NewAtlas();
  const Handle<UISprite> sprite = NewSprite<UISprite>(shared);
  sprite->get_gameObject()->AddComponent<AtlasSetter>();
  const Ref<UIAtlas> copy = sprite->get_atlas();
  EXPECT_EQ(copy->get_name(), "atlas_" + shared->get_name());
  EXPECT_NE(copy->get_spriteMaterial(), shared->get_spriteMaterial());
  // The setter has swapped the sprite's atlas for the copy, and asking with the shared atlas finds
  // that same copy.
  EXPECT_EQ(AtlasManager::GetAtlas(*shared), copy.get());

  AtlasManager::ReleaseAll();
  RunFrames();
  EXPECT_FALSE(copy->get_spriteMaterial());
  EXPECT_NE(AtlasManager::GetAtlas(*shared), copy.get());
}

using LocalizationLabelTextTest = test::UiTest;

TEST_F(LocalizationLabelTextTest, ShowsTheTextOfItsKeyWhereThereIsOne) {
  test::ScriptVm vm;
  vm.Run("Text = {start = '开始', quit = 'Quit', blank = ''}");
  LuaInstance::instance().text_table_ref = LuaRef::Global("Text");
  const Handle<UILabel> label = NewLabel("authored");
  const auto text = label->get_gameObject()->AddComponent<LocalizationLabelText>();
  text->set_TextKeyID("start");
  // This one sits on an object without a label, which is logged and must not disturb the other.
  Add<LocalizationLabelText>();
  RunFrames();
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Need UILabel"));

  // An unknown key, a blank text and an empty key all leave the last text standing.
  for (const char* key : {"missing", "blank", ""}) {
    text->set_TextKeyID(key);
    EXPECT_EQ(label->get_text(), "开始");
  }
  text->set_TextKeyID("quit");
  EXPECT_EQ(label->get_text(), "Quit");
  label->set_text("changed");
  // Setting the same key again does nothing, so a text put there by other code survives.
  text->set_TextKeyID("quit");
  EXPECT_EQ(label->get_text(), "changed");
}

}  // namespace
}  // namespace client
