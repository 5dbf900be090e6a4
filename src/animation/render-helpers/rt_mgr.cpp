/*
 * Makes off-screen cameras and render textures and connects them to interface textures. SetRtTex
 * builds a new pair each time and records both, while SetRtTexByCam points the caller's camera at
 * the one TempRT. Clear destroys what was recorded, and TempRT with it. An object that a caller
 * gets straight from CreateRtCamera or CreateRtTexture is in neither list, so Clear does not reach
 * it.
 */
#include "animation/render-helpers/rt_mgr.h"

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"

namespace client {

using namespace OrvanEngine;

Ref<RenderTexture> RtMgr::CreateRtTexture(int texW, int /*texH*/) {
  const Ref<RenderTexture> texture = RenderTexture::New(texW, texW, kDepthBits);
  texture->set_wrapMode(TextureWrapMode::Clamp);
  texture->set_filterMode(FilterMode::Trilinear);
  return texture;
}

Handle<Camera> RtMgr::CreateRtCamera(Vector3 cameraPos, Vector3 cameraRot, float cameraOrthoSize) {
  const Handle<GameObject> object = GameObject::New();
  const Handle<Transform> transform = object->get_transform();
  transform->set_localPosition(cameraPos);
  transform->set_localEulerAngles(cameraRot);
  transform->set_localScale(Vector3::get_one());
  const Handle<Camera> camera = object->AddComponent<Camera>();
  camera->set_clearFlags(CameraClearFlags::SolidColor);
  // Authored as bytes, given as floats: the colour saturates to white, and it is transparent.
  camera->set_backgroundColor({255, 255, 255, 0});
  camera->set_orthographic(true);
  camera->set_orthographicSize(cameraOrthoSize);
  // Matches the square texture, so that the picture is not stretched.
  camera->set_aspect(1);
  camera->set_farClipPlane(kFarClipPlane);
  camera->set_depth(kCameraDepth);
  return camera;
}

Handle<Camera> RtMgr::SetRtTex(Handle<UITexture> targetTex, Vector3 cameraPos, Vector3 cameraRot,
                               float cameraOrthoSize, int texW, int texH) {
  const Handle<Camera> camera = CreateRtCamera(cameraPos, cameraRot, cameraOrthoSize);
  const Ref<RenderTexture> texture = CreateRtTexture(texW, texH);
  camera->set_targetTexture(texture);
  camera->get_gameObject()->SetActive(true);
  targetTex->set_MainTexture(texture);
  GOList.push_back(camera->get_gameObject());
  RTList.push_back(texture);
  return camera;
}

void RtMgr::SetRtTexByCam(Handle<Camera> camera, Handle<UITexture> targetTex, int texW, int texH) {
  // The size counts only when the texture is made: after a first call with 256, a call with 512
  // still draws into the 256 one.
  if (!TempRT) TempRT = CreateRtTexture(texW, texH);
  camera->set_targetTexture(TempRT);
  camera->get_gameObject()->SetActive(true);
  targetTex->set_MainTexture(TempRT);
}

void RtMgr::Clear() {
  for (auto object = GOList.rbegin(); object != GOList.rend(); ++object) {
    Object::Destroy(*object);
  }
  GOList.clear();
  for (auto texture = RTList.rbegin(); texture != RTList.rend(); ++texture) {
    (*texture)->Release();
    Object::Destroy(texture->get());
  }
  RTList.clear();
  if (TempRT) Object::Destroy(TempRT.get());
  // SetRtTexByCam makes a texture only when it finds none, so a reference kept here would have it
  // draw into a destroyed one.
  TempRT = nullptr;
}

}  // namespace client
