#pragma once

#include "platform/engine/scene/script_component.h"

namespace client {

class UILabel;
class UISprite;

/// Names the parts of a voice message's template, for the label that shows it.
class UIVoiceChat final : public OrvanEngine::ScriptComponent {
 public:
  Handle<UISprite> BackgroundSprite;
  Handle<UILabel> TimeLabel;
};

}  // namespace client
