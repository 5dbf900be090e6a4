#pragma once

#include "base/event.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Passes the presses and drags that its object gets from the input camera on to whoever
/// subscribed, with the object. A slider puts one on its thumb.
class ThumbListener final : public OrvanEngine::ScriptComponent {
 public:
  SK_HOST_SECTION;

  Event<OrvanEngine::GameObject&, bool> onPress;
  Event<OrvanEngine::GameObject&, OrvanEngine::Vector2> onDrag;

 private:
  SK_HANDLER void OnPress(bool pressed) { onPress(*get_gameObject(), pressed); }
  SK_HANDLER void OnDrag(OrvanEngine::Vector2 delta) { onDrag(*get_gameObject(), delta); }
};

}  // namespace client
