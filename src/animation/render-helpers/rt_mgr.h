#pragma once

#include <vector>

#include "platform/engine/render/camera.h"
#include "platform/engine/render/render_texture.h"
#include "script-host/support/singleton.h"
#include "ui/textures/ui_texture.h"

namespace client {

/// Shows live views of the scene in interface textures: it makes off-screen cameras that draw into
/// square render textures and gives each texture to a UITexture. It owns every camera object and
/// texture that it made, until Clear releases them all; the widgets only show them.
class RtMgr final : public Singleton<RtMgr> {
 public:
  static constexpr int kDepthBits = 24;
  static constexpr float kFarClipPlane = 1000;
  static constexpr float kCameraDepth = -1;

  std::vector<Handle<OrvanEngine::GameObject>> GOList;  ///< Made by SetRtTex, oldest first.
  std::vector<Ref<OrvanEngine::RenderTexture>> RTList;
  /// What every SetRtTexByCam draws into; its size is that of the first call after each Clear.
  Ref<OrvanEngine::RenderTexture> TempRT;

  /// A square of texW: the views' cameras have an aspect of 1, so texH is not used. Clamped and
  /// trilinear, without mipmaps. It is not recorded.
  static Ref<OrvanEngine::RenderTexture> CreateRtTexture(int texW, int texH);

  /// An orthographic camera on a new object at the root, which clears to transparent, so that the
  /// widget shows only what it sees. It is not recorded.
  static Handle<OrvanEngine::Camera> CreateRtCamera(OrvanEngine::Vector3 cameraPos,
                                                    OrvanEngine::Vector3 cameraRot,
                                                    float cameraOrthoSize);

  /// A new camera drawing into a new texture that the widget shows; both are recorded.
  Handle<OrvanEngine::Camera> SetRtTex(Handle<UITexture> targetTex, OrvanEngine::Vector3 cameraPos,
                                       OrvanEngine::Vector3 cameraRot, float cameraOrthoSize,
                                       int texW, int texH);

  /// The caller's camera draws into the shared texture, which the widget shows.
  void SetRtTexByCam(Handle<OrvanEngine::Camera> camera, Handle<UITexture> targetTex, int texW,
                     int texH);

  /// Destroys what SetRtTex made, newest first, and the shared texture. The callers' cameras stay.
  void Clear();
};

}  // namespace client
