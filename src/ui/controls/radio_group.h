#pragma once

#include <string_view>
#include <vector>

#include "base/any.h"
#include "platform/engine/scene/game_object.h"
#include "ui/common/vexa_tools.h"

// What the radio buttons share: how a group is found, and how a choice is sent.

namespace client {

/// The buttons of a kind on active objects under the button's parent, the parent's own included;
/// the button alone when it has no parent.
template <class T>
std::vector<Handle<T>> GroupOf(const T& button) {
  const Handle<OrvanEngine::Transform> parent = button.get_transform()->get_parent();
  if (!parent) return {Handle<T>(const_cast<T*>(&button))};
  return parent->get_gameObject()->template GetComponentsInChildren<T>();
}

/// To each receiver that exists, none of which needs to answer.
inline void SendUserData(const std::vector<Handle<OrvanEngine::GameObject>>& receivers,
                         std::string_view name, const Any& data) {
  VEXATools::SendAll(receivers, name, data, OrvanEngine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace client
