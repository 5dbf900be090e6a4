#pragma once

#include <string>

#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"
#include "ui/common/drag_plane.h"

namespace client {

class UIPanel;

/// Lets a finger pull a list past its ends, and springs it back at the release: a list shorter
/// than its clipping panel goes back to the panel's top, a longer one until it fills the view.
/// `receiver` hears `strPressDown` and `strPressUp`. The list's height is `cellHeight` times its
/// child count.
class UIDragRefresh : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::Transform> target;
  OrvanEngine::Vector3 scale = OrvanEngine::Vector3::get_one();  ///< Along which axes it drags.
  Handle<OrvanEngine::GameObject> receiver;
  std::string strPressDown = "OnPressDown";
  std::string strPressUp = "OnPressUp";
  float cellHeight = 0;

 protected:
  void LateUpdate() override;

 private:
  SK_HANDLER void OnPress(bool pressed);
  SK_HANDLER void OnDrag(OrvanEngine::Vector2 delta);

  void Release();
  /// How far the list must go to sit back in its panel.
  OrvanEngine::Vector3 SpringBack(const UIPanel& panel) const;

  Handle<UIPanel> mPanel;
  bool mPressed = false;
  DragPlane mPlane;
  OrvanEngine::Vector3 mLastPos;
};

}  // namespace client
