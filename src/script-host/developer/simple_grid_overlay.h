#pragma once

#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Draws a box-shaped grid of lines over the picture of the camera on its object. The box stands on
/// the ground, centred on (`startX`, `startZ`). A step that is not positive draws nothing.
class SimpleGridOverlay final : public OrvanEngine::ScriptComponent {
 public:
  bool showMain = true;
  bool showSub = false;
  bool IsgridShow = true;

  int gridSizeX = 0;
  int gridSizeY = 0;
  int gridSizeZ = 0;
  float smallStep = 0;  ///< Of the sub-grid.
  float largeStep = 0;  ///< Of the main grid.

  float startX = 0;
  float startY = 0;  ///< Where the upright lines begin.
  float startZ = 0;
  float offsetY = 0;

  OrvanEngine::Color mainColor{0, 1, 0};
  OrvanEngine::Color subColor{0, 0.5f, 0};

  SK_HOST_SECTION;

  /// A grid with more lines than this is left out.
  static constexpr int kMostLines = 100'000;

  /// Replaces `ends` by those of the grid's lines, two for each.
  void ListLines(float step, std::vector<OrvanEngine::Vector3>& ends) const;

  void OnPostRender() override;

 private:
  void DrawGrid(float step, OrvanEngine::Color color);

  std::vector<OrvanEngine::Vector3> ends_;
};

}  // namespace client
