/*
 * Renders a camera into a temporary texture, reads the pixels back and writes them as a PNG below
 * the data path.
 */
#include "base/file.h"
#include "base/scope_exit.h"
#include "network/battle/game_client.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/game_object.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kDepthBits = 24;
constexpr char kScreenshotPath[] = "/Resources/UI/Texture/MainSceneBG/screenshot.png";

}  // namespace

void GameClient::SaveRoomBattle(int width, int height) {
  // The scene must have an object "MainCamera" with a Camera component, as the result is
  // dereferenced at once.
  ScreenShot(*GameObject::Find("MainCamera")->GetComponent<Camera>(),
             Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

void GameClient::ScreenShot(Camera& camera, const Rect& rect) {
  const int width = base::Truncate(rect.width);
  const int height = base::Truncate(rect.height);
  const Ref<RenderTexture> target = RenderTexture::GetTemporary(width, height, kDepthBits);
  // The captures read the old targets here, before the lines below replace them. The guard also
  // runs when rendering or writing throws. It puts both targets back before the release, so
  // neither still refers to the temporary texture when that is given up.
  const base::ScopeExit restore(
      [&, old_target = camera.get_targetTexture(), old_active = RenderTexture::get_active()] {
        camera.set_targetTexture(old_target);
        RenderTexture::set_active(old_active);
        RenderTexture::ReleaseTemporary(target);
      });
  camera.set_targetTexture(target);
  camera.Render();

  // ReadPixels is given no source, so the texture to read has to be made the active one first.
  RenderTexture::set_active(target);
  const auto picture = MakeRef<Texture2D>(width, height, TextureFormat::RGB24, /*mipmaps=*/false);
  picture->ReadPixels(rect, 0, 0);
  base::WriteFileAtomically(Application::get_dataPath() + kScreenshotPath, picture->EncodeToPNG());
}

}  // namespace client
