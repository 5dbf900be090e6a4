#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/bounds.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// One child of a UILineFlowLayout.
struct SK_VALUE UILineFlowLayoutChild {
  Handle<OrvanEngine::Transform> tran;
  bool isCenter = false;  ///< The child that stays put; see UILineFlowLayout.
  int offset = 0;         ///< Added to the child's y.
};

/// Chains its listed children in a row (left to right) or a column (top to bottom), each placed
/// against its neighbour by their widget bounds, `space` apart, around one child that stays put:
/// the first active child flagged `isCenter`, else the first active one.
///
/// It lays out only when asked to: once when it starts, after a change of its list or style, and
/// whenever it owes refreshes. A listed child that is missing, or active under another parent,
/// stops the whole refresh without a word.
class UILineFlowLayout : public OrvanEngine::ScriptComponent {
 public:
  enum class LayoutUpdateMode { Update, LateUpdate };

  float space = 5;
  bool IsIgnoreWidgetSize = false;  ///< Takes every child for a point at its origin.
  LayoutUpdateMode updateMode = LayoutUpdateMode::LateUpdate;

  /// Refreshes owed by whichever layouts check next, one each.
  static inline int RefreshCount = 0;

  const std::vector<UILineFlowLayoutChild>& get_childrens() const { return m_childrens; }
  void set_childrens(std::vector<UILineFlowLayoutChild> childrens);
  /// 0 a row, 1 a column. A change asks for a refresh and drops an anchor that no longer fits.
  int get_Style() const { return mStyle; }
  void set_Style(int style);
  /// Across the line: rows 2 top, 0 centre, -2 bottom; columns 1 left, 0 centre, -1 right. A value
  /// that does not fit the style is ignored.
  int get_Anchor() const { return mAnchor; }
  void set_Anchor(int anchor);
  void set_IsNeedRefresh(bool need) { mIsNeedRerefresh = need; }

  /// Appends a child; then the layout owes one refresh more, or exactly one.
  void AddChild(Handle<OrvanEngine::GameObject> object, bool isCenter, bool refreshOnlyOnce);
  /// Appends a child and asks for nothing.
  void AddChild(Handle<OrvanEngine::Component> component, bool isCenter);
  /// Only a child of the layout's object that is not listed yet; an index out of range appends.
  void InsertChild(int index, Handle<OrvanEngine::Transform> transform);
  void DeleteChildAtIndex(int index);
  /// Takes out the last entry of the transform.
  void DeleteChild(Handle<OrvanEngine::Transform> transform);
  void RemoveAll() { m_childrens.clear(); }
  void RefreshNow();

  SK_HOST_SECTION;

  int refresh_owed() const { return mRefreshCount; }

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  /// One active child, as measured at the start of a refresh.
  struct LineFlowLayoutData {
    OrvanEngine::Transform* child = nullptr;
    int offset = 0;
    OrvanEngine::Bounds origin;
    OrvanEngine::Bounds target;
  };

  void Check();
  bool CanLayOut() const;
  /// Places `cur` against `pre`, after it when `next`, else before it.
  void Place(LineFlowLayoutData& cur, const LineFlowLayoutData& pre, bool next) const;

  SK_AUTHORED std::vector<UILineFlowLayoutChild> m_childrens;
  SK_AUTHORED int mStyle = 0;
  SK_AUTHORED int mAnchor = 0;
  bool mIsNeedRerefresh = true;
  int mRefreshCount = 0;
  std::vector<LineFlowLayoutData> noGCData;
};

}  // namespace client
