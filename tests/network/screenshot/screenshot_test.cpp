/*
 * Saves a battle screenshot through the main camera, then decodes the PNG file to check its size
 * and contents.
 */
#include "base/file.h"
#include "network/battle/game_client.h"
#include "platform/engine/scene/application.h"
#include "support/render/render_test.h"
#include "support/temp_folder.h"

namespace client {
namespace {

using namespace OrvanEngine;
using ScreenshotTest = test::RenderTest;

TEST_F(ScreenshotTest, SavesWhatTheMainCameraSeesAtTheSizeAskedFor) {
  const test::TempFolder folder;
  Application::SetFolders(folder / "package", folder / "data");
  const Handle<Camera> camera = NewPixelCamera();
  camera->set_name("MainCamera");
  NewQuad(Rect(0, 0, 64, 32), Paint(Color::get_red()));

  GameClient::SaveRoomBattle(20, 20);
  const Image picture = Image::Decode(
      base::ReadFile(folder / "package/Resources/UI/Texture/MainSceneBG/screenshot.png").value());
  EXPECT_EQ(picture.width, 20);
  // Row 5 is red and row 15 is not, so the view was scaled down: an unscaled corner of 20 by 20
  // would lie wholly within the red quad.
  EXPECT_THAT(picture.At(10, 5), test::Shows(Color::get_red()));
  EXPECT_THAT(picture.At(10, 15), testing::Not(test::Shows(Color::get_red())));
  // The camera must not be left drawing into the screenshot's texture.
  EXPECT_FALSE(camera->get_targetTexture());
}

}  // namespace
}  // namespace client
