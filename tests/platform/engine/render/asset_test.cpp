/*
 * Follows assets from source files to pixels: pictures are decoded into textures, and a folder of
 * sources is baked into a bundle, loaded and drawn. The source tests share a fixture that writes a
 * small linked set, in which a prefab uses a material, the material a shader and a picture. Bad
 * pictures are logged and leave the texture as it was, while bad sources make the bake throw.
 */
#include <stb_image_write.h>

#include "base/file.h"
#include "pack/bake.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/render/texture_2d.h"
#include "support/render/render_test.h"
#include "support/temp_folder.h"

namespace OrvanEngine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// One pixel wide: half-clear red below, green above.
base::Bytes TwoPixelPng() {
  const Ref<Texture2D> texture = Texture2D::New(1, 2);
  // Pixels are given from the bottom row up. The alpha of 128 shows later which formats keep it.
  texture->SetPixels32({{255, 0, 0, 128}, {0, 255, 0, 255}});
  return texture->EncodeToPNG();
}

using Textures = test::EngineTest;

TEST_F(Textures, PicturesComeInTheRightWayUpAndInTheTexturesFormat) {
  // The upper half of the file is white.
  std::vector<std::uint8_t> grey(16 * 16);
  // The file's rows run from the top down, the texture's from the bottom up, so this white half
  // must come out at row 15 and black at row 0.
  std::fill_n(grey.begin(), grey.size() / 2, 255);
  test::TempFolder folder;
  stbi_write_jpg((folder / "a.jpg").c_str(), 16, 16, 1, grey.data(), 100);
  // Loading replaces this size with the picture's own.
  const Ref<Texture2D> texture = Texture2D::New(100, 100);
  ASSERT_TRUE(texture->LoadImage(*base::ReadFile(folder / "a.jpg")));
  EXPECT_EQ(texture->get_width(), 16);
  EXPECT_THAT(texture->GetPixel(0, 0), test::Shows(Color::get_black()));
  EXPECT_THAT(texture->GetPixel(0, 15), test::Shows(Color::get_white()));

  // RGB24 has no alpha and reads as opaque; Alpha8 keeps alpha alone and reads as white.
  const std::pair<TextureFormat, Color32> bottoms[] = {
      {TextureFormat::RGBA32, {255, 0, 0, 128}},
      {TextureFormat::RGB24, {255, 0, 0, 255}},
      {TextureFormat::Alpha8, {255, 255, 255, 128}}};
  for (const auto& [format, bottom] : bottoms) {
    const Ref<Texture2D> other = Texture2D::New(1, 1, format, false);
    other->LoadImage(TwoPixelPng());
    EXPECT_EQ(other->GetPixels32().front(), bottom);
  }
}

TEST_F(Textures, WhatDoesNotFitOrDecodeLeavesThemAlone) {
  const Ref<Texture2D> texture = Texture2D::New(3, 3);
  base::Bytes cut = TwoPixelPng();
  // Keeps the signature and the 25-byte header chunk, 33 bytes in all, but cuts off the pixels.
  cut.resize(40);
  // The header will claim a width of 65536 + 1 pixels.
  base::Bytes huge = TwoPixelPng();
  huge[17] = 1;  // The width's second byte.
  for (const base::Bytes& file : {cut, huge, base::ToBytes("<html>"), base::Bytes()}) {
    EXPECT_FALSE(texture->LoadImage(file));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot load the texture")));
  }
  EXPECT_THROW(texture->Resize(0, 1), base::Error);
  EXPECT_THROW(texture->SetPixels(std::vector<Color>(8)), base::Error);
  // 2 + INT_MAX overflows an int, so a plain sum in the bounds check would let this through.
  EXPECT_THROW(texture->SetPixels(2, 2, INT_MAX, 1, std::vector<Color>(9)), base::Error);
  // Still nine untouched pixels, so neither the failed loads nor the throwing calls changed size
  // or content.
  EXPECT_EQ(texture->GetPixels32(), std::vector<Color32>(9));
}

class Sources : public test::RenderTest {
 protected:
  Sources() {
    sources.Write("Art/Flag.png", base::AsText(TwoPixelPng()));
    // Without smoothing, the border between the two pixels is sharp enough to test neighbouring
    // rows.
    sources.Write("Art/Flag.png.json", R"({"filterMode": "Point"})");
    sources.Write("Shader/parts/body.inc", R"(
      property _MainTex texture
      property _Color color 1 1 1 1
      [common]
      VARYING vec2 uv;
      [pass]
      [vertex]
      void main() { uv = Tile(a_uv, _MainTex_Tiling); gl_Position = ClipPosition(); }
      [fragment]
      void main() { o_color = texture(_MainTex, uv) * _Color * GAIN; })");
    // The define stands before the include, so the shared body can use it.
    sources.Write("Shader/Dim.shader",
                  "name Test/Dim\n#define GAIN 0.5\n#include \"parts/body.inc\"");
    // The tiling repeats the picture twice upwards.
    sources.Write("Flag.mat.json",
                  R"({"shader": "Shader/Dim.shader", "colors": {"_Color": [1, 0.5, 1]},
      "textures": {"_MainTex": "Art/Flag.png"}, "tilings": {"_MainTex": [1, 2, 0, 0]}})");
    // The material is named without its ".json", the way the bundle knows it.
    sources.Write("Flag.prefab.json", R"({"components": [
      {"class": "MeshRenderer", "materials": ["Flag.mat"]},
      {"class": "MeshFilter", "mesh": {"vertices": [[0, 0, 0], [0, 64, 0], [64, 0, 0]],
                                       "uv": [[0, 0], [0, 1], [1, 0]], "triangles": [0, 1, 2]}}]})");
  }
  // Runs before the base fixture is torn down, so no bundle outlasts it.
  ~Sources() override { AssetBundle::UnloadAll(true); }

  test::TempFolder sources;
};

TEST_F(Sources, AreBakedIntoWhatDraws) {
  sources.Write("Body.font.json", R"({"installed": "wqy-microhei.ttc"})");
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(pack::BakeBundle({sources.path()}));
  NewPixelCamera();
  Object::Instantiate(bundle->LoadAsset("assets/resources/flag.prefab"));
  RunFrames();
  // Two repeats over 64 units make each picture pixel 16 high: red for rows 0 to 15, green for 16
  // to 31, then red again. Red gives 1 * 0.5, green 1 * 0.5 * 0.5 = 0.25, from the material's
  // colour and the gain.
  EXPECT_THAT(window.Pixel(2, 15), test::Shows({0.5f, 0, 0}));
  EXPECT_THAT(window.Pixel(2, 16), test::Shows({0, 0.25f, 0}));
  EXPECT_THAT(window.Pixel(2, 32), test::Shows({0.5f, 0, 0}));
  EXPECT_EQ(bundle->LoadAsset("assets/resources/shader/dim.shader")->get_name(), "Test/Dim");
  EXPECT_TRUE(Cast<Font>(bundle->LoadAsset("assets/resources/body.font"))->HasCharacter(U'战'));
}

TEST_F(Sources, AFontInABundlesFileDrawsFromThereAfterTheBundleCloses) {
  sources.Write("Body.font.json", R"({"installed": "wqy-microhei.ttc"})");
  // Baked before the bundle is written to the same folder, so it does not become a source of
  // itself.
  const base::Bytes baked = pack::BakeBundle({sources.path()});
  const std::string file = sources.Write("bundle", base::AsText(baked));
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(file);
  const Ref<Font> font = Cast<Font>(bundle->LoadAsset("assets/resources/body.font"));
  // Closes the bundle before any character is asked for, so the font must still reach its data
  // afterwards.
  bundle->Unload(false);
  font->RequestCharactersInTexture("战", 40, FontStyle::Normal);
  CharacterInfo info;
  ASSERT_TRUE(font->GetCharacterInfo(U'战', info, 40, FontStyle::Normal));
  EXPECT_EQ(info.advance, 40);
}

TEST_F(Sources, ThatAreFaultyAreRefusedByName) {
  const std::array<std::string, 3> cases[] = {
      {"Bad.png", "\x89PNG....", "corrupt"},
      {"Bad.ttf", "no font", "Not a TrueType"},
      {"Bad.font.json", R"({"installed": "none.ttf"})", "not installed"},
      {"Bad.shader", "#include \"Bad.shader\"", "in a circle"},
      {"Bad.mat.json", R"({"builtInShader": "Nope"})", "no built-in shader"},
      {"Bad.asset.json", R"({"class": "Mesh", "triangles": [0, 1, 2]})", "not triangles"},
  };
  for (const auto& [name, content, message] : cases) {
    // A folder for each case, so that the fault under test is the only one. The message has to
    // name both the file and the reason.
    const test::TempFolder folder;
    folder.Write(name, content);
    EXPECT_THAT([&] { pack::BakeBundle({folder.path()}); },
                testing::ThrowsMessage<base::Error>(AllOf(HasSubstr(name), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace OrvanEngine
