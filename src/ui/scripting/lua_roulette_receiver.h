#pragma once

#include <string>
#include <vector>

#include "platform/engine/physics/collider.h"
#include "script-host/behaviours/lua_behaviour.h"
#include "ui/input/ui_camera.h"

namespace client {

/// A wheel of choices that opens under a held finger. Letting go over a sector calls the script
/// function "<own name>_OnPressRoulette" with its number, counted from 1 clockwise from straight
/// up.
///
/// Its object needs the tag for which the input camera sends its pointer record.
class LuaRouletteReceiver final : public OrvanEngine::ScriptComponent {
 public:
  Handle<LuaBehaviour> receiverBehaviour;  ///< By default the one on the same object.
  std::string eventFunction;               ///< In place of "OnPressRoulette".
  float OffectAngle = 0;                   ///< Degrees that are added to the pointer's angle.
  int SubCount = 0;                        ///< The number of sectors, 1 to 360.

  /// On the wheel's object, which is active while it is shown. Outside it nothing is chosen.
  Handle<OrvanEngine::BoxCollider> myCollider;
  std::vector<Handle<OrvanEngine::GameObject>> mOnHoverSprs;  ///< A highlight for each sector.

  void OnPress(const UICamera::MouseOrTouch& pointer);
  void OnDrag(const UICamera::MouseOrTouch& pointer);

  /// The turn from one direction to the other about Z: clockwise, in degrees, above 0 up to 360.
  static float Angle_360(OrvanEngine::Vector3 from, OrvanEngine::Vector3 to);

  /// Sectors are a whole number of degrees wide, and the last takes what is left over. 0 when
  /// `SubCount` is out of its range.
  int GetIndexByAngle(float angle) const;

 private:
  void Awake() override;
  void Update() override;

  void SetShown(bool shown);
  void Select(int index);
  int IndexAt(OrvanEngine::Vector3 screen_position) const;

  float PressTime = 0;
  bool isStartPress = false;  // Pressed, and not yet shown.
  bool bIsShow = false;
  int mCurSelectIndex = 0;  // 0 for none.
};

}  // namespace client
