#pragma once

#include <vector>

#include "platform/engine/scene/script_component.h"

namespace client {

/// Places its direct children in cells of a fixed size, in lines of `maxPerLine`, or centred in
/// one row. It does so when it starts, and in the frame update after `repositionNow` is set.
class UIGrid : public OrvanEngine::ScriptComponent {
 public:
  enum class Arrangement { Horizontal, Vertical };

  Arrangement arrangement = Arrangement::Horizontal;
  bool onCenter = false;  ///< One row, centred on the grid's origin.
  int maxPerLine = 0;     ///< 0 keeps them all in one line.
  float cellWidth = 200;
  float cellHeight = 200;
  bool repositionNow = false;
  bool sorted = false;  ///< By name, ordinally.
  bool hideInactive = true;

  void Reposition();

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<OrvanEngine::Transform*> noGCChildren;
};

/// The direct children of a transform in child order, by name when `sorted`, and only the active
/// ones when `activeOnly`.
void CollectChildren(const OrvanEngine::Transform& parent, bool sorted, bool activeOnly,
                     std::vector<OrvanEngine::Transform*>& children);

}  // namespace client
