#pragma once

namespace client {

/// What a unit that takes part in mesh batching offers: whether the combined mesh draws it (true;
/// its own skinned renderers are off) or its own renderers do (false). A component on the model's
/// object implements it; the material stack switches it, since a look shows only on the unit's
/// own materials.
class IShowHideRenderer {
 public:
  virtual void ShowHideRendererFromCombineMesh(bool isShow) = 0;
  /// Follows the unit's `visiable`, after its renderers have been switched: a hidden unit is
  /// hidden in the combined mesh too, and no look shows it until it is visible again.
  virtual void SetUnitVisible(bool visible) = 0;

 protected:
  ~IShowHideRenderer() = default;
};

}  // namespace client
