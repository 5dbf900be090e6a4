/*
 * Lays out a list of children as a chain around one that does not move. Changes to the list or
 * style set a flag or a count of owed refreshes, which Check turns into at most one refresh per
 * call, from Update or LateUpdate as the mode says. A refresh measures all active children first,
 * then computes targets outward from the fixed child, and only then moves them.
 */
#include "ui/layout/ui_line_flow_layout.h"

#include <algorithm>

#include "platform/engine/scene/game_object.h"
#include "resources/log/qv_debug.h"
#include "ui/common/vexa_math.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kRow = 0;
constexpr int kColumn = 1;

// Rows take 2 and -2, columns 1 and -1; 0 fits both.
bool FitsStyle(int anchor, int style) {
  if (anchor == 0) return true;
  return style == kRow ? (anchor == 2 || anchor == -2) : (anchor == 1 || anchor == -1);
}

}  // namespace

void UILineFlowLayout::set_childrens(std::vector<UILineFlowLayoutChild> childrens) {
  m_childrens = std::move(childrens);
  mIsNeedRerefresh = true;
}

void UILineFlowLayout::set_Style(int style) {
  if (style == mStyle) return;
  mStyle = style;
  if (!FitsStyle(mAnchor, mStyle)) mAnchor = 0;
  mIsNeedRerefresh = true;
}

void UILineFlowLayout::set_Anchor(int anchor) {
  if (anchor == mAnchor || !FitsStyle(anchor, mStyle)) return;
  mAnchor = anchor;
  mIsNeedRerefresh = true;
}

void UILineFlowLayout::AddChild(Handle<GameObject> object, bool isCenter, bool refreshOnlyOnce) {
  m_childrens.push_back({object ? object->get_transform() : nullptr, isCenter});
  // Each check pays off one, so three children added without refreshOnlyOnce bring refreshes in
  // the next three checks.
  mRefreshCount = refreshOnlyOnce ? 1 : mRefreshCount + 1;
}

void UILineFlowLayout::AddChild(Handle<Component> component, bool isCenter) {
  m_childrens.push_back({component ? component->get_transform() : nullptr, isCenter});
}

void UILineFlowLayout::InsertChild(int index, Handle<Transform> transform) {
  if (!transform || transform->get_parent() != get_transform()) {
    return QVDebug::LogWarning("Not Same Parent");
  }
  // A transform is listed once at most by this way; AddChild makes no such test.
  if (std::ranges::any_of(m_childrens,
                          [&](const auto& child) { return child.tran == transform; })) {
    return QVDebug::LogWarning("Has Contained the tranform");
  }
  const int count = static_cast<int>(m_childrens.size());
  if (index < 0 || index > count) index = count;
  m_childrens.insert(m_childrens.begin() + index, {transform, false});
}

void UILineFlowLayout::DeleteChildAtIndex(int index) {
  if (index >= 0 && index < static_cast<int>(m_childrens.size())) {
    m_childrens.erase(m_childrens.begin() + index);
  }
}

void UILineFlowLayout::DeleteChild(Handle<Transform> transform) {
  const auto last =
      std::ranges::find_if(m_childrens.rbegin(), m_childrens.rend(),
                           [&](const auto& child) { return child.tran == transform; });
  // The base of a reverse iterator lies one past the element it refers to, hence the step back.
  if (last != m_childrens.rend()) m_childrens.erase(std::prev(last.base()));
}

void UILineFlowLayout::Update() {
  if (updateMode == LayoutUpdateMode::Update) Check();
}

void UILineFlowLayout::LateUpdate() {
  if (updateMode == LayoutUpdateMode::LateUpdate) Check();
}

void UILineFlowLayout::Check() {
  if (mRefreshCount > 0) {
    --mRefreshCount;
    mIsNeedRerefresh = true;
  }
  // This count is shared by all layouts, so each unit is used up by the first one to check.
  if (RefreshCount > 0) {
    --RefreshCount;
    mIsNeedRerefresh = true;
  }
  // The flag is cleared before the refresh, so one that CanLayOut turns down is not tried again
  // until something asks anew.
  if (!std::exchange(mIsNeedRerefresh, false)) return;
  RefreshNow();
}

bool UILineFlowLayout::CanLayOut() const {
  if (m_childrens.empty()) return false;
  return std::ranges::all_of(m_childrens, [&](const UILineFlowLayoutChild& child) {
    if (!child.tran) return false;
    // An inactive child may sit under any parent, since the refresh leaves it out.
    return !child.tran->get_gameObject()->get_activeInHierarchy() ||
           child.tran->get_parent() == get_transform();
  });
}

void UILineFlowLayout::RefreshNow() {
  if (!CanLayOut()) return;
  const Transform& own = *get_transform();
  noGCData.clear();
  int fixed = -1;
  for (const UILineFlowLayoutChild& child : m_childrens) {
    Transform& tran = *child.tran;
    if (!tran.get_gameObject()->get_activeInHierarchy()) continue;
    const Bounds origin = IsIgnoreWidgetSize
                              ? Bounds(tran.get_localPosition(), {})
                              : VEXAMath::CalculateRelativeWidgetBounds(own, tran, false, true);
    // An index into the measured children, not into the list, as inactive ones are skipped.
    if (fixed < 0 && child.isCenter) fixed = static_cast<int>(noGCData.size());
    // The target starts as the measured bounds; for the fixed child it stays so, and the chain
    // begins from there.
    noGCData.push_back({&tran, child.offset, origin, origin});
  }
  if (noGCData.empty()) return;
  if (fixed < 0) fixed = 0;

  const int count = static_cast<int>(noGCData.size());
  // Both loops run away from the fixed child, so the neighbour passed in already has its final
  // target.
  for (int i = fixed - 1; i >= 0; --i) Place(noGCData[i], noGCData[i + 1], false);
  for (int i = fixed + 1; i < count; ++i) Place(noGCData[i], noGCData[i - 1], true);

  for (int i = 0; i < count; ++i) {
    if (i == fixed) continue;  // It stays where it is, offset and all.
    const LineFlowLayoutData& data = noGCData[i];
    // Moving by the difference of the centres works wherever the child's own origin lies within
    // its bounds.
    const Vector3 move = data.target.center - data.origin.center;
    const Vector3 position = data.child->get_localPosition();
    // The offset is added to the move, not to the target, so it neither shifts the neighbours nor
    // piles up over repeated refreshes.
    data.child->set_localPosition(
        {position.x + move.x, position.y + move.y + static_cast<float>(data.offset), position.z});
  }
}

void UILineFlowLayout::Place(LineFlowLayoutData& cur, const LineFlowLayoutData& pre,
                             bool next) const {
  const Vector3 cur_size = cur.origin.get_size();
  const Vector3 pre_size = pre.origin.get_size();
  float a = 0;
  float b = 0;
  if (mStyle == kColumn) {
    // 1 puts the left edges together, -1 the right ones.
    const float align = static_cast<float>(std::clamp(mAnchor, -1, 1));
    // Columns run downwards, so the next child gets the negative sign.
    b = (next ? -1.0f : 1.0f) * (space + (pre_size.y + cur_size.y) / 2);
    // For widths of 40 against 100 and an anchor of 1 this is -30: the left edges meet at -50 from
    // the neighbour's centre.
    a = align * (cur_size.x - pre_size.x) / 2;
  } else {
    // 2 puts the top edges together, -2 the bottom ones.
    const float align = mAnchor > 0 ? -1.0f : mAnchor < 0 ? 1.0f : 0.0f;
    // The centres lie half of both widths plus the space apart: 100 and 40 with a space of 5 give
    // 75, which leaves 5 between the edges.
    a = (next ? 1.0f : -1.0f) * (space + (pre_size.x + cur_size.x) / 2);
    b = align * (cur_size.y - pre_size.y) / 2;
  }
  cur.target = Bounds(pre.target.center + Vector3(a, b, 0), cur_size);
}

}  // namespace client
