#pragma once

#include <vector>

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class UIPanel;

/// Places its direct children in a table of `columns` per row, each column as wide and each row as
/// high as its widest and highest child's widget bounds. It does so when it starts, and after all
/// updates of a frame in which `repositionNow` was set.
class UITable : public OrvanEngine::ScriptComponent {
 public:
  int columns = 0;  ///< 0 puts them all in one row.
  OrvanEngine::Vector2 padding;
  bool sorted = false;  ///< By name, ordinally.
  bool hideInactive = true;
  bool repositionNow = false;
  bool keepWithinPanel = false;  ///< Constrains the table into its panel after each placing.

  void Reposition();

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Constrain();

  Handle<UIPanel> mPanel;
  std::vector<OrvanEngine::Transform*> noGCChildren;
  std::vector<OrvanEngine::Bounds> noGCBounds;
  std::vector<OrvanEngine::Bounds> noGCColumns;
  std::vector<OrvanEngine::Bounds> noGCRows;
};

}  // namespace client
