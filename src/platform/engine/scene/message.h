#pragma once

#include <string_view>

#include "platform/engine/scene/game_object.h"

namespace OrvanEngine {

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

/// GameObject::SendMessage, which logs an error where a receiver is required and none hears it.
void DeliverMessage(GameObject& object, std::string_view name, const Any& argument,
                    SendMessageOptions options);

}  // namespace OrvanEngine
