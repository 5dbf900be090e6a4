#pragma once

#include <string>
#include <vector>

#include "platform/engine/input/input_event.h"
#include "platform/engine/physics/collider.h"
#include "script-host/behaviours/lua_behaviour.h"

namespace OrvanEngine {
class Camera;
}

namespace client {

/// Reports the first finger, or the left mouse button, to a script as world x and y. The names of
/// the functions end in `funcPosName`:
///
///   "onClickDown"   when it goes down on an object with the tag "SceneBg"
///   "onDrag"        when it goes down anywhere, and whenever it moves
///   "onPressUp"     when it goes up or is cancelled, or the application pauses
///
/// Starting it turns multi-touch off for the whole application.
class SceneButton : public OrvanEngine::ScriptComponent {
 public:
  /// The input of one frame.
  struct SK_VALUE InputPhase {
    OrvanEngine::TouchPhase phase = OrvanEngine::TouchPhase::Canceled;
    OrvanEngine::Vector3 inputPos = {10000, 0, 0};  ///< Pixels; that x stands for no input.
  };

  /// What the last rays were and met.
  SK_TRANSIENT OrvanEngine::Ray ray;
  SK_TRANSIENT OrvanEngine::RaycastHit hit;
  SK_TRANSIENT std::vector<OrvanEngine::RaycastHit> allhit;
  Handle<OrvanEngine::GameObject> obj;  ///< The last one that a press hit.

  float deltaDragDis = 0.09f;  ///< These two are kept for the scripts.
  float deltaDis = 0.01f;
  Handle<OrvanEngine::Camera> cam;  ///< Sees the scene. It is required.
  Handle<LuaBehaviour> receiverBehaviour;
  std::string funcPosName;

  SK_TRANSIENT bool isPress = false;
  SK_TRANSIENT OrvanEngine::Vector2 curPos;
  SK_TRANSIENT OrvanEngine::Vector2 initPos;
  SK_TRANSIENT OrvanEngine::Vector2 deltaPos;  ///< Where the last move ended.

  InputPhase GetInputPhase();

  /// Whether a screen point reaches the scene: not when the interface's camera sees an object
  /// named "bg" or "nGBg" there, in front of anything on the interface's layer.
  bool RayFirst(OrvanEngine::Vector3 pos);

  void TouchBegan(OrvanEngine::Vector3 pos);
  void TouchMove(OrvanEngine::Vector3 pos);
  void TouchEnd(OrvanEngine::Vector3 pos);

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Update() override;
  void Report(const char* event);

  Handle<OrvanEngine::Camera> m_uiCamera;
  InputPhase inputPhase;
};

}  // namespace client
