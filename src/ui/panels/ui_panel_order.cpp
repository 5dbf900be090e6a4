// The order among panels: the z that a depth flag gives, and the render queues that follow from z.

#include "base/immortal.h"
#include "platform/engine/scene/time.h"
#include "ui/panels/ui_panel.h"

namespace client {

using namespace OrvanEngine;

namespace {

// set_Depth treats a smaller change as none: at depth 5, a request for 5.005 leaves the transform
// untouched.
constexpr float kDepthTolerance = 0.01f;

using PanelList = std::vector<Handle<UIPanel>>;

/// The flagged panels, the newest last.
struct DepthLists {
  PanelList mTopList;
  PanelList mBottomList;
  PanelList mNormalList;
};

DepthLists& Lists() { return base::Immortal<DepthLists>(); }

void LeaveDepthLists(const UIPanel& panel) {
  // A panel is in at most one list, because entries are made only by MakeNewest, which comes here
  // first. For a panel in no list this changes nothing.
  for (PanelList* list : {&Lists().mTopList, &Lists().mBottomList, &Lists().mNormalList}) {
    std::erase(*list, &panel);
  }
}

void MakeNewest(PanelList& list, UIPanel& panel) {
  LeaveDepthLists(panel);
  list.emplace_back(&panel);
}

void SetLocalZ(Transform& transform, float z) {
  const Vector3 position = transform.get_localPosition();
  transform.set_localPosition({position.x, position.y, z});
}

// Walks the list from its newest panel to its oldest and adds 1 at each step: with a newest_depth
// of 10 and three panels the wanted depths are 10, 11 and 12. CompareFunc puts the greater z
// first, so the newest panel gets the highest render queue of the three.
void PlaceInDepth(PanelList& list, int newest_depth) {
  std::erase(list, nullptr);  // A panel that never woke is not told of its destruction.
  float depth = static_cast<float>(newest_depth);
  for (auto panel = list.rbegin(); panel != list.rend(); ++panel) {
    const GameObject& object = *(*panel)->get_gameObject();
    SetLocalZ(object.transform(), UIPanel::calculateBaseDepthInParents(object, depth++));
  }
}

Handle<UIPanel> PanelAbove(const GameObject& object) {
  return UIPanel::Find(object.transform().get_parent());
}

Handle<GameObject> FindAbove(const GameObject& object, UIPanel::PanelDepthFlag flag, bool has_it) {
  // The search begins at the parent, so a panel on the object itself is not considered, and the
  // nearest match above wins.
  for (auto panel = PanelAbove(object); panel; panel = PanelAbove(*panel->get_gameObject())) {
    if ((panel->mDepthFlag == flag) == has_it) return panel->get_gameObject();
  }
  return nullptr;
}

}  // namespace

void UIPanel::OnDestroy() {
  LeaveDepthLists(*this);
  DestroyImmediate(GameObject::Of(mDrawCall));
  OnAddWidget.Clear();
  OnUpdateRenderQueue.Clear();
}

void UIPanel::set_Depth(float z) {
  if (std::abs(z - get_Depth()) > kDepthTolerance) SetLocalZ(*get_transform(), z);
}

void UIPanel::set_DepthFlag(PanelDepthFlag flag) {
  // Setting the flag that a panel already has is not a no-op: the panel becomes the newest of its
  // list, and the whole list is placed again.
  mDepthFlag = flag;
  switch (flag) {
    case PanelDepthFlag::Normal:
      return AddToNormal(*this);
    case PanelDepthFlag::Bottom:
      return AddToBottom(*this);
    case PanelDepthFlag::Top:
      return AddToTop(*this);
    case PanelDepthFlag::None:
      LeaveDepthLists(*this);
      return SetLocalZ(*get_transform(), 0);
  }
}

void UIPanel::AddToTop(UIPanel& p) {
  MakeNewest(Lists().mTopList, p);
  SortTopQueue();
}

void UIPanel::AddToBottom(UIPanel& p) {
  MakeNewest(Lists().mBottomList, p);
  SortBottomQueue();
}

void UIPanel::AddToNormal(UIPanel& p) {
  MakeNewest(Lists().mNormalList, p);
  SortNormalQueue();
}

void UIPanel::SortTopQueue() { PlaceInDepth(Lists().mTopList, topDepth); }

void UIPanel::SortBottomQueue() { PlaceInDepth(Lists().mBottomList, bottomDepth); }

void UIPanel::SortNormalQueue() { PlaceInDepth(Lists().mNormalList, normalDepth); }

float UIPanel::calculateBaseDepthInParents(const GameObject& go, float maxDepth) {
  // Takes the depths of the panels above off the wanted depth, and 1 more if that changed it. A
  // wanted 10 below panels at 3 and 2 gives 10 - 3 - 2 - 1 = 4. With no panel above, or with
  // depths that add up to 0, it stays 10.
  float depth = maxDepth;
  for (auto panel = PanelAbove(go); panel; panel = PanelAbove(*panel->get_gameObject())) {
    depth -= panel->get_Depth();
  }
  return depth == maxDepth ? depth : depth - 1;
}

Handle<GameObject> UIPanel::findParentPanelWidthFlag(const GameObject& go, PanelDepthFlag flag) {
  return FindAbove(go, flag, true);
}

Handle<GameObject> UIPanel::findParentPanelWithoutFlag(const GameObject& go, PanelDepthFlag flag) {
  return FindAbove(go, flag, false);
}

int UIPanel::CompareFunc(Handle<UIPanel> a, Handle<UIPanel> b) {
  if (!a || !b || a == b) return 0;
  // World z, since the local z of panels under different parents cannot be compared.
  const float a_z = a->get_transform()->get_position().z;
  const float b_z = b->get_transform()->get_position().z;
  // Instance ids grow, so at one depth the panel made later draws later, on top.
  const bool a_first = a_z != b_z ? a_z > b_z : a->GetInstanceID() < b->GetInstanceID();
  return a_first ? -1 : 1;
}

BetterList<Handle<UIPanel>>& UIPanel::mActiveList() {
  return base::Immortal<BetterList<Handle<UIPanel>>>();
}

void UIPanel::GiveOutRenderQueues() {
  const int frame = Time::get_frameCount();
  // The first call in a frame does the work and later ones return at once, so a depth changed
  // after it takes effect on the queues in a later frame.
  if (std::exchange(ReOrderFrame, frame) == frame) return;

  BetterList<Handle<UIPanel>>& panels = mActiveList();
  panels.Sort(CompareFunc);
  double queue = StartRenderQueue;
  for (int i = 0; i < panels.size; ++i) {  // By index: listeners may switch panels on and off.
    const Handle<UIPanel> panel = panels[i];
    if (!panel) continue;
    const int reserved = panel->PanelRenderCount;
    panel->SetRenderQueue(base::Truncate(queue));
    // Each panel's queue starts where the range of the one before ends: with counts of 3 and 2,
    // the panels get the start, the start + 3 and the start + 5.
    queue += reserved;
  }
}

void UIPanel::SetRenderQueue(int queue) {
  // The number is kept even while the panel has no draw call to take it.
  mRenderQueue = queue;
  if (mDrawCall) mDrawCall->set_renderQueue(queue);
}

}  // namespace client
