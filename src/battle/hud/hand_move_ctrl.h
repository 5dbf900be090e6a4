#pragma once

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class TweenPosition;

/// The tutorial's hand: moves between cells of fixed interface grids on a position tween, and
/// repeats the move every `m_moveTime` seconds until it is stopped.
///
/// The grids, for cells from 1, are in CellPosition. Types 3 and 2 lay five cells a row but count
/// their rows by three, as the tutorials that use them were laid out.
class HandMoveCtrl : public OrvanEngine::ScriptComponent {
 public:
  Handle<TweenPosition> m_tweenPosition;
  Handle<OrvanEngine::GameObject> handObj;
  SK_TRANSIENT bool isMove = false;
  SK_TRANSIENT int m_startIndex = 0;
  SK_TRANSIENT int m_endIndex = 0;
  SK_TRANSIENT int m_moveType = 1;
  float m_Z = 50;  ///< The depth of every cell.
  /// Repeats the move from where the tween is, instead of restarting it.
  bool IsUpdate = true;
  float m_moveTime = 1;
  SK_TRANSIENT float m_moveTimeGo = 0;

  void StartMove(int startIndex, int endIndex, int moveTtype);
  void MoveHand();
  void Show(bool isShow);
  void StopMove() { Show(false); }

  SK_HOST_SECTION;

  /// The position of cell `index` (from 1) in the grid of `moveType`.
  OrvanEngine::Vector3 CellPosition(int index, int moveType) const;

 private:
  void Update() override;
};

}  // namespace client
