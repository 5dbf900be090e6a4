#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/gui/gui_widgets.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// What the SDK test scene's EnterGame sends: fixed test identifiers.
struct SK_VALUE EnterGameJsonItem {
  std::string userId = "10001";
  std::int32_t serverId = 1;

  std::string ToJson() const;
};

/// A test scene of the SDK calls: four buttons call PlatformState's Init, Login, EnterGame and
/// LogOutGame, and a scrolled text shows the log, the last line in view.
///
/// At start it makes an SDK callback object of its own, and starts the SDK on it. The log is one
/// text that every scene shares; a change of it reaches the text in the next frame, and the view
/// goes to its bottom a frame later.
class TestSDKScript : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::GUIButton> initButton;
  Handle<OrvanEngine::GUIButton> loginButton;
  Handle<OrvanEngine::GUIButton> enterGameButton;
  Handle<OrvanEngine::GUIButton> logOutGameButton;
  Handle<OrvanEngine::GUIText> logText;
  Handle<OrvanEngine::GUIScrollView> scrollView;

  /// Adds a line to the shared log.
  static void Log(const std::string& line);
  static const std::string& get_LogText() { return log_; }

  void Init();
  void Login();
  void EnterGame();
  void LogOutGame();

 protected:
  void Start() override;
  void Update() override;

 private:
  static inline std::string log_;
  std::string shown_;
  bool scroll_next_frame_ = false;
};

}  // namespace client
