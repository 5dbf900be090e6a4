#pragma once

#include <string>

#include "base/delegate.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class GameClient;

/// The component of the battle scene. It enters the battle before its first frame, and then passes
/// every frame and fixed step to the client's LogicSceneManager.
class GameControl : public OrvanEngine::ScriptComponent {
 public:
  static inline float OneFrame = 0.1f;  ///< The seconds of one logic frame.
  static inline bool IsShowFPS = true;
  static inline bool IsGameRunning = false;  ///< Kept for the scripts.

  /// Sets OneFrame, and the engine's fixed step with it. A length of 0 or less is logged, and
  /// puts OneFrame alone back to 0.1.
  static void SetFrameDur(float FrameDur);
  static void SetShowFps(bool isShow) { IsShowFPS = isShow; }

  /// Shows the frame rate, the ping and the traffic in a label, which the first call makes.
  void DrawFPSInfo();

  SK_HOST_SECTION;

  /// The interface toolkit lies above us, so the application provides the label.
  struct LabelService {
    /// Makes a label from a template, at that local z under the input camera, if there is one.
    Delegate<Handle<OrvanEngine::Component>(const std::string& path, float z)> make;
    Delegate<void(OrvanEngine::Component& label, const std::string& text)> set_text;
  };
  static inline LabelService label_service;

 private:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  std::string FormatStatistics() const;

  Ref<GameClient> client_;
  Handle<OrvanEngine::Component> coreInfoLbl;
  int lastPing = 0;
  int lastRecPing = 0;
};

}  // namespace client
