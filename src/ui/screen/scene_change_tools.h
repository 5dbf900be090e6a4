#pragma once

#include <vector>

#include "platform/engine/scene/script_component.h"

// For scene objects that are seen behind the interface. On a screen that is wider than the design,
// and without a UIRoot, these do nothing.

namespace client {

/// Shrinks objects by as much as the screen is narrower than the design, on request.
class UISceneChangeTool : public OrvanEngine::ScriptComponent {
 public:
  std::vector<Handle<OrvanEngine::GameObject>> gameObj;

  void Init() { ChangeSize(); }
  void ChangeSize();
  /// The factor: the screen's aspect over the design's, or 1.
  float GetChangeSizeValue() const;
};

/// Moves objects towards the origin by the same factor, when it wakes.
class UISceneChangePosTool : public OrvanEngine::ScriptComponent {
 public:
  std::vector<Handle<OrvanEngine::GameObject>> gameObj;
  /// Their local positions in the design; by default those that they wake with.
  std::vector<OrvanEngine::Vector3> pos;

  void Init();
  /// As for UISceneChangeTool.
  void ChangeSize();

 protected:
  void Awake() override;
};

}  // namespace client
