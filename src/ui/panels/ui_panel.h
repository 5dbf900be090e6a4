#pragma once

#include <unordered_map>
#include <vector>

#include "base/event.h"
#include "ui/common/better_list.h"
#include "ui/panels/ui_draw_call.h"
#include "ui/widgets/ui_widget.h"

namespace OrvanEngine {
class Camera;
}

namespace client {

/// Draws the widgets below it as one mesh, with a sub-mesh for each run of equal material.
///
/// It works at the very end of the frame's updates, and refills the mesh only when a widget came,
/// went, moved or changed. Among themselves, panels are drawn from the farthest to the nearest by
/// world z; a depth flag has the toolkit choose that z.
class UIPanel : public OrvanEngine::ScriptComponent {
 public:
  using GameObject = OrvanEngine::GameObject;
  using Transform = OrvanEngine::Transform;

  enum class DebugInfo { None, Gizmos, Geometry };
  enum class PanelDepthFlag { None, Normal, Bottom, Top };

  /// The z of the newest panel of each flag. Older ones stand 1, 2, ... farther away.
  static inline int topDepth = -600;
  static inline int bottomDepth = 200;
  static inline int normalDepth = -200;

  static inline int StartRenderQueue = 3100;
  /// The frame in which the render queues were last given out.
  static inline int ReOrderFrame = 0;

  bool showProgress = true;     ///< Lets UIWidget::HidePanel push it away.
  bool showInPanelTool = true;  ///< Kept for scripts and tools.
  bool depthPass = false;
  PanelDepthFlag mDepthFlag = PanelDepthFlag::None;
  int PanelRenderCount = 30;  ///< The render queues that it reserves.
  /// For what never moves: all active widgets are drawn, and filled only when marked changed.
  bool mDontUpdateTrans = false;

  Event<Handle<UIWidget>> OnAddWidget;  ///< Raised for one that was not registered before.
  Event<> OnUpdateRenderQueue;          ///< Raised after the materials got their queues.
  /// The materials that are drawn as they are, not through a copy, while nothing is clipped.
  SK_TRANSIENT std::vector<Ref<OrvanEngine::Material>> OnCheckRenderMat;
  SK_TRANSIENT OrvanEngine::Matrix4x4 mWorldToLocal;
  SK_TRANSIENT int mRenderQueue = StartRenderQueue;
  SK_TRANSIENT bool ChangeMtl = false;  ///< Has the next fill copy the materials again.

  Handle<Transform> get_cachedTransform() const { return get_transform(); }

  UIDrawCall::Clipping get_clipping() const { return mClipping; }
  void set_clipping(UIDrawCall::Clipping clipping);
  /// Centre x and y, width and height, in the panel's units. A size of 0 means the screen's.
  OrvanEngine::Vector4 get_clipRange() const { return mClipRange; }
  void set_clipRange(OrvanEngine::Vector4 range);
  OrvanEngine::Vector2 get_clipSoftness() const { return mClipSoftness; }
  void set_clipSoftness(OrvanEngine::Vector2 softness);

  void setCenterY(float y) { set_clipRange({mClipRange.x, y, mClipRange.z, mClipRange.w}); }
  void setPanelWidth(float z) { set_clipRange({mClipRange.x, mClipRange.y, z, mClipRange.w}); }
  void setPanelHeight(float w) { set_clipRange({mClipRange.x, mClipRange.y, mClipRange.z, w}); }
  float PanelCenterY() const { return mClipRange.y; }
  float PanelWidth() const { return mClipRange.z; }
  float PanelHeight() const { return mClipRange.w; }
  float PanelClipSoftnessY() const { return mClipSoftness.y; }

  /// Writing makes it the newest panel of that flag; None puts it at z 0.
  PanelDepthFlag get_DepthFlag() const { return mDepthFlag; }
  void set_DepthFlag(PanelDepthFlag flag);
  /// The local z.
  float get_Depth() const { return get_transform()->get_localPosition().z; }
  void set_Depth(float z);

  /// Kept for the scripts: there is no editor to show anything in.
  DebugInfo get_debugInfo() const { return mDebugInfo; }
  void set_debugInfo(DebugInfo info) { mDebugInfo = info; }

  const std::vector<Handle<UIWidget>>& get_widgets() const { return mWidgets; }
  /// None while there is nothing to draw.
  Handle<UIDrawCall> get_drawCall() const { return mDrawCall; }
  int get_DrawCallCount() const { return mDrawCall ? mDrawCall->get_DrawCallCount() : 0; }
  int GetRenderQueue() const { return mRenderQueue; }
  /// Has nothing to do, since the queues are given out in every frame.
  void ReOrderRenderQueue() {}

  /// Whether it is switched on, and has a texture and some alpha.
  bool IsVisible(UIWidget& w) const;

  /// Widgets call these themselves.
  void AddWidget(Handle<UIWidget> w);
  void RemoveWidget(Handle<UIWidget> w);
  /// Whether it is the panel's own transform, or that of one of its widgets.
  bool WatchesTransform(Handle<Transform> t) const;

  /// Has the mesh refilled, and with `sort` the widgets sorted first. Nothing for no material.
  void MarkMaterialAsChanged(const Ref<OrvanEngine::Material>& material, bool sort);
  void MarkAllChanged();
  static void MarkAllPanelChanged();

  /// Fits the panels, and then the textures, at and below the object to the screen again.
  static void ResetPanelSize(const GameObject& go);

  /// Each makes the panel the newest of one list, and takes it out of the other two.
  static void AddToTop(UIPanel& p);
  static void AddToBottom(UIPanel& p);
  static void AddToNormal(UIPanel& p);
  /// Each gives the panels of one list their z.
  static void SortTopQueue();
  static void SortBottomQueue();
  static void SortNormalQueue();
  /// The local z that brings the object to `maxDepth` despite the z of the panels above it; where
  /// those move it, it stands one nearer.
  static float calculateBaseDepthInParents(const GameObject& go, float maxDepth);
  /// The nearest ancestor whose panel has that flag, or has another.
  static Handle<GameObject> findParentPanelWidthFlag(const GameObject& go, PanelDepthFlag flag);
  static Handle<GameObject> findParentPanelWithoutFlag(const GameObject& go, PanelDepthFlag flag);

  /// The order of drawing: the farther first, and of two at one z the younger.
  static int CompareFunc(Handle<UIPanel> a, Handle<UIPanel> b);

  /// The steps of a frame, in their order.
  void UpdateTransforms();
  void UpdateWidgets();
  void Fill();
  void UpdateDrawcalls();

  /// The offset that brings a rectangle into the part of the clip range that is not faded, or only
  /// up to its top edge.
  OrvanEngine::Vector3 CalculateConstrainOffset(OrvanEngine::Vector2 min,
                                                OrvanEngine::Vector2 max) const;
  OrvanEngine::Vector3 CalculateConstrainTopOffset(OrvanEngine::Vector2 min,
                                                   OrvanEngine::Vector2 max) const;

  /// Moves the target by that offset, for these bounds in the panel's space or for those of its
  /// widgets: at once, and the bounds with it, or by a spring. False when it is in place already.
  bool ConstrainTargetToBounds(Transform& target, OrvanEngine::Bounds& bounds, bool immediate);
  bool ConstrainTargetToBounds(Transform& target, bool immediate);
  bool ConstrainTargetToBounds1Top(Transform& target, OrvanEngine::Bounds& bounds, bool immediate);

  /// The nearest panel on or above the transform. None is ever created.
  static Handle<UIPanel> Find(Handle<Transform> trans);
  static Handle<UIPanel> Find(Handle<Transform> trans, bool createIfMissing);

  SK_HOST_SECTION;

  /// The enabled panels, in the order of drawing as of the last frame.
  static const BetterList<Handle<UIPanel>>& active_panels() { return mActiveList(); }

  /// For a change in the middle of the panels' work that spoils what they have filled so far:
  /// those that are done go over their widgets again, before the frame is drawn.
  static void RequestSecondPass() { second_pass_requested_ = true; }

  /// Whether the material is in OnCheckRenderMat, and putting it there or taking it out.
  bool DrawsDirectly(const Ref<OrvanEngine::Material>& material) const;
  void SetDrawsDirectly(const Ref<OrvanEngine::Material>& material, bool directly);

  /// Found for the panel's layer.
  Handle<OrvanEngine::Camera> camera() const { return mCam; }
  /// How often the widgets have been sorted.
  int sort_count() const { return sort_count_; }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  OrvanEngine::Phase late_phase() const override { return OrvanEngine::Phase::kLateLast; }

  /// Hands the panel its block of render queues, in every frame.
  virtual void SetRenderQueue(int queue);

  /// For kinds that draw in their own way: they join and leave the list themselves, and call
  /// GiveOutRenderQueues, of which only a frame's first call does anything.
  static BetterList<Handle<UIPanel>>& mActiveList();
  static void GiveOutRenderQueues();

 private:
  void LateUpdate() override;
  void Rebuild();
  void FollowLayer();
  void ForEachWidget(base::FunctionRef<void(UIWidget&)> visit);
  void UpdateTransformOf(UIWidget& widget);
  void UpdateGeometryOf(UIWidget& widget);
  void SortWidgets();
  void ForgetDestroyedWidgets();
  int GatherDrawnWidgets();
  void CopyVertices(const UIWidget& widget, int offset);
  void WriteMesh(OrvanEngine::Mesh& mesh);
  UIDrawCall& GetDrawCall();

  static inline bool second_pass_requested_ = false;

  SK_AUTHORED DebugInfo mDebugInfo = DebugInfo::None;
  SK_AUTHORED UIDrawCall::Clipping mClipping = UIDrawCall::Clipping::None;
  SK_AUTHORED OrvanEngine::Vector4 mClipRange;
  SK_AUTHORED OrvanEngine::Vector2 mClipSoftness = {1, 1};

  std::vector<Handle<UIWidget>> mWidgets;
  std::unordered_map<base::ObjectId, Handle<UIWidget>> mWidgetDicts;  // By their transforms.
  Handle<UIDrawCall> mDrawCall;
  Handle<OrvanEngine::Camera> mCam;
  int mLayer = -1;
  bool mtlChanged = false;     // The mesh must be refilled.
  bool mDepthChanged = false;  // The widgets must be sorted.
  int rebuilt_frame_ = 0;
  int sort_count_ = 0;

  // The last fill. These keep their room, so that the next allocates nothing.
  std::vector<DrawnWidget> drawn_;
  std::vector<Ref<OrvanEngine::Material>> mMtls;
  std::vector<int> mTriangleIdx;  // The first vertex of each sub-mesh, then the count of all.
  std::vector<OrvanEngine::Vector3> mVerts;
  std::vector<OrvanEngine::Vector2> mUvs;
  std::vector<OrvanEngine::Color> mCols;
};

}  // namespace client
