/*
 * Moves a hand from one grid cell to another by setting both ends of a position tween. StartMove
 * stores the cells and the grid type, fills the timer and makes the first move; Update runs the
 * timer down and moves again while `isMove` and `IsUpdate` are set. Stopping clears `isMove` but
 * keeps the cells.
 */
#include "battle/hud/hand_move_ctrl.h"

#include <cstdint>

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "ui/tweens/transform_tweens.h"

namespace client {
namespace {

constexpr int kWideRow = 5;
constexpr int kNarrowRow = 4;
constexpr int kRowOfType3And2 = 3;  // Rows counted by three while they hold five: kept as laid out.
constexpr int kFirstRowOfType3 = 6;
constexpr float kColumnStep = 110;
constexpr float kRowStep = -120;
constexpr float kType3RowStep = -90;

}  // namespace

using namespace OrvanEngine;

Vector3 HandMoveCtrl::CellPosition(int index, int moveType) const {
  // Widened before the subtraction, as the lowest int less 1 would overflow.
  const std::int64_t a = std::int64_t{index} - 1;  // The index may be any a script sets.
  switch (moveType) {
    case 3:
      // For cell 8, a is 7: column 2 gives x = 220 - 207 = 13, and 7 / 3 = 2 gives y = -180. Cells
      // up to 5 all stay at y = -90.
      return {static_cast<float>(a % kWideRow) * kColumnStep - 207,
              index < kFirstRowOfType3 ? kType3RowStep
                                       : static_cast<float>(a / kRowOfType3And2) * kType3RowStep,
              m_Z};
    case 2:
      return {static_cast<float>(a % kWideRow) * kColumnStep - 175,
              static_cast<float>(a / kRowOfType3And2) * kRowStep, m_Z};
    default:
      // Cell 6 is in column 1 of row 1, at x = -55 and y = -120.
      return {static_cast<float>(a % kNarrowRow) * kColumnStep - 165,
              static_cast<float>(a / kNarrowRow) * kRowStep, m_Z};
  }
}

void HandMoveCtrl::MoveHand() {
  if (!m_tweenPosition) return;
  if (!IsUpdate) m_tweenPosition->ResetFactor(false);
  // Worked out anew for each move, so a changed index, type or depth takes effect at the next
  // repeat.
  const Vector3 start = CellPosition(m_startIndex, m_moveType);
  m_tweenPosition->get_transform()->set_localPosition(start);
  m_tweenPosition->from = start;
  m_tweenPosition->to = CellPosition(m_endIndex, m_moveType);
  m_tweenPosition->Play(true);
}

void HandMoveCtrl::StartMove(int startIndex, int endIndex, int moveTtype) {
  Show(true);
  m_startIndex = startIndex;
  m_endIndex = endIndex;
  m_moveType = moveTtype;
  m_moveTimeGo = m_moveTime;
  MoveHand();
}

void HandMoveCtrl::Show(bool isShow) {
  if (handObj) handObj->SetActive(isShow);
  isMove = isShow;
}

void HandMoveCtrl::Update() {
  if (!isMove) return;
  m_moveTimeGo -= Time::get_deltaTime();
  if (m_moveTimeGo > 0) return;
  // Starts from the full time and drops any overshoot, so one long frame causes one move, not
  // several.
  m_moveTimeGo = m_moveTime;
  if (IsUpdate) MoveHand();
}

}  // namespace client
