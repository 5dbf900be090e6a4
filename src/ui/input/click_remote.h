#pragma once

#include "script-host/behaviours/lua_behaviour.h"

namespace client {

/// An invisible stand-in that stays over a target, and passes on to it the clicks, presses, hovers
/// and selections that its own box collider catches. Without a target it does nothing.
class ClickRemote : public OrvanEngine::ScriptComponent {
 public:
  /// Its "<own name>_ClickEnd" is called a frame after each click.
  Handle<LuaBehaviour> EndEventReciver;
  Handle<OrvanEngine::Transform> ClickViewer;  ///< A marker that goes along.
  OrvanEngine::Vector2 viewerOffset;           ///< In the space of this object's parent.

  /// Writing also gives the own box the size of the target's, and moves at once.
  Handle<OrvanEngine::GameObject> get_Target() const { return m_Target; }
  void set_Target(Handle<OrvanEngine::GameObject> target);

  void SetViewrOffset(float x, float y) { viewerOffset = {x, y}; }

 private:
  SK_HANDLER void OnClick();
  SK_HANDLER void OnPress(Any pressed) { ForwardPointer("OnPress", pressed); }
  SK_HANDLER void OnHover(Any isOver) { ForwardPointer("OnHover", isOver); }
  SK_HANDLER void OnSelect(Any selected);

  void Update() override { Follow(); }
  void Follow();
  void CopyCollider();
  void ForwardPointer(std::string_view message, const Any& argument);
  OrvanEngine::Routine ReportClickEnd();

  SK_AUTHORED Handle<OrvanEngine::GameObject> m_Target;
};

}  // namespace client
