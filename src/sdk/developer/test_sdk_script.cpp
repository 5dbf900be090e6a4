/*
 * Connects the test scene's buttons to the SDK calls and shows the shared log. Start binds the
 * buttons and then starts the controller on a new object. Log only appends to the text; Update
 * notices the change by comparing it with what this scene last showed.
 */
#include "sdk/developer/test_sdk_script.h"

#include <nlohmann/json.hpp>

#include "platform/engine/scene/game_object.h"
#include "sdk/json/json_text.h"
#include "sdk/platform_sdk_controller.h"
#include "sdk/platform_state.h"
#include "sdk/publisher/jx_sdk_adaptor.h"

namespace client {

using namespace OrvanEngine;

std::string EnterGameJsonItem::ToJson() const {
  return CompactJson(Json{{"userId", userId}, {"serverId", serverId}});
}

void TestSDKScript::Log(const std::string& line) { log_ += line + "\r\n"; }

void TestSDKScript::Init() { PlatformState::Instance->QVSDKInit(JXSDKAdaptor::GameId82()); }

void TestSDKScript::Login() { PlatformState::Instance->QVSDKLogin(); }

void TestSDKScript::EnterGame() {
  PlatformState::Instance->QVSDKEnterGame(EnterGameJsonItem().ToJson());
}

void TestSDKScript::LogOutGame() { PlatformState::Instance->QVSDKLogOutGame(); }

void TestSDKScript::Start() {
  const auto bind = [this](const Handle<GUIButton>& button, void (TestSDKScript::*call)()) {
    // A button that the scene leaves unset is skipped, and the others still work.
    if (button) button->add_onClick(GUIButton::ClickHandler(this, call));
  };
  bind(initButton, &TestSDKScript::Init);
  bind(loginButton, &TestSDKScript::Login);
  bind(enterGameButton, &TestSDKScript::EnterGame);
  bind(logOutGameButton, &TestSDKScript::LogOutGame);
  PlatformSDKController::StartOn(*GameObject::New("PlatformSDKController"));
  Log("初始化完成:");
}

void TestSDKScript::Update() {
  // This step comes before the check for new text, so a scroll asked for in one frame happens in
  // the next, after the layout has taken in the text. A line logged before frame 10 is shown in
  // frame 10 and scrolled to in frame 11.
  if (scroll_next_frame_) {
    scroll_next_frame_ = false;
    if (scrollView) scrollView->set_verticalNormalizedPosition(0);
  }
  // Comparing the whole text needs no flag in Log, and each scene catches up on its own, since
  // shown_ belongs to the scene while log_ is shared.
  if (log_ == shown_) return;
  shown_ = log_;
  if (logText) logText->text = shown_;
  if (scrollView) scrollView->RebuildLayout();
  scroll_next_frame_ = true;
}

}  // namespace client
