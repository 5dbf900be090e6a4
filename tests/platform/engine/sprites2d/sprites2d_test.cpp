/*
 * Bakes a small sheet and a prefab from source files into a bundle, loads them and checks the
 * sprite's pixels. The sprite stands at the middle of the window, and the camera zooms about that
 * point, so expected edges can be reckoned outwards from 32.
 */
#include "pack/bake.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/sprites2d/collection_sprite.h"
#include "platform/engine/sprites2d/sprite_camera.h"
#include "support/render/render_test.h"
#include "support/temp_folder.h"

namespace OrvanEngine {
namespace {

using test::Shows;
using Sprites2D = test::RenderTest;

TEST_F(Sprites2D, AnAuthoredSpriteChangesByNameScaleColourAndZoom) {
  const Ref<Texture2D> sheet = Texture2D::New(2, 1);
  sheet->SetPixels({Color::get_red(), Color::get_cyan()});
  const test::TempFolder sources;
  sources.Write("Sheet.png", base::AsText(sheet->EncodeToPNG()));
  sources.Write("Sheet.png.json", R"({"filterMode": "Point"})");
  // At 0.125 pixels per unit a texel is 8 units wide. The dot is centred and covers 28 to 36; the
  // bar has its pivot in the middle of its left edge.
  sources.Write("Sheet.asset.json", R"({"class": "SpriteCollectionData", "texture": "Sheet.png",
    "pixelsPerUnit": 0.125,
    "spriteDefinitions": [["dot", [0, 0, 1, 1]], ["bar", [1, 0, 1, 1], [0, 0.5]]]})");
  sources.Write("Tip.prefab.json", R"({"position": [32, 32, 0],
    "components": [{"class": "CollectionSprite", "collection": "Sheet.asset", "spriteName": "dot"}]})");
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(pack::BakeBundle({sources.path()}));
  const Handle<CollectionSprite> sprite =
      Object::Instantiate(Cast<GameObject>(bundle->LoadAsset("assets/resources/tip.prefab"))
                              ->GetComponent<CollectionSprite>());
  const Handle<SpriteCamera> camera =
      NewPixelCamera()->get_gameObject()->AddComponent<SpriteCamera>();

  RunFrames();
  EXPECT_THAT(window.Pixel(29, 32), Shows(Color::get_red()));
  EXPECT_THAT(window.Pixel(27, 32), Shows(Color::get_black()));

  EXPECT_TRUE(sprite->SetSprite("bar"));
  // An unknown name is refused with one logged error, and the bar stays.
  EXPECT_FALSE(sprite->SetSprite("none"));
  EXPECT_EQ(log.TakeErrors().size(), 1);
  sprite->scale = {1.5f, 1, 1};
  sprite->color = Color::get_yellow();
  camera->set_ZoomFactor(2);
  EXPECT_THAT(camera->get_ScreenCamera()->ViewportToWorldPoint({1, 1, 10}), test::IsNear({48, 48}));
  RunFrames();
  EXPECT_THAT(window.Pixel(31, 32), Shows(Color::get_black()));
  // From x = 32 the bar is 8 * 1.5 * 2 = 24 pixels long and ends at 56. Yellow times cyan leaves
  // green.
  EXPECT_THAT(window.Pixel(55, 39), Shows(Color::get_green()));
  EXPECT_THAT(window.Pixel(57, 39), Shows(Color::get_black()));

  // A zoom of 0 must not end in a division that makes the view infinite.
  camera->set_ZoomFactor(0);
  EXPECT_TRUE(std::isfinite(camera->get_ScreenCamera()->get_orthographicSize()));
  // The sprite is still in the scene when its bundle goes, and the next frame has to cope with
  // that.
  bundle->Unload(true);
  RunFrames();
}

}  // namespace
}  // namespace OrvanEngine
