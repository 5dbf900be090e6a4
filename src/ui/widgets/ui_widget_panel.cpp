// How a widget joins and leaves its panel, and what the panel asks of it in every frame.

#include "base/log.h"
#include "ui/panels/ui_panel.h"
#include "ui/widgets/ui_widget.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kMinMove = 0.001f;  // In the panel's units.
constexpr float kMinTilt = 1e-6f;   // Of a quaternion's x and y.
constexpr float kHiddenPanelZ = -2000;

// The squared length saves a root: a step of 0.0005 gives 2.5e-7, which is not above 1e-6, while
// 0.002 gives 4e-6 and counts.
bool IsMove(Vector3 from, Vector3 to) {
  return !((to - from).get_sqrMagnitude() <= kMinMove * kMinMove);  // A way back from NaN counts.
}

}  // namespace

// The widget that GetComponent finds stays, and any other destroys itself. Nothing may touch this
// object after that call.
void UIWidget::Awake() {
  if (GetComponent<UIWidget>() == this) return;
  base::LogError("same widget ObjNeme:{}", get_name());
  base::LogError(
      "Can't have more than one widget on the same game object.\nDestroying the second one.");
  DestroyImmediate(this);
}

void UIWidget::OnEnable() {
  if (mPanel) {
    CheckLayer();
    mPanel->AddWidget(this);
  } else {
    FindPanel();
  }
  // Comes last because FindPanel sets the flag too; without a material the widget must not wait
  // for a fill.
  mChanged = static_cast<bool>(get_material());
}

void UIWidget::Start() {
  OnStart();
  FindPanel();
}

void UIWidget::Update() {
  CheckLayer();
  const Vector3 scale = get_Scale();
  if (scale.z != 1) get_transform()->set_localScale({scale.x, scale.y, 1});
  // Tried again in each frame, so a widget that had no panel above it joins once one appears.
  FindPanel();
}

// The panel is left but not forgotten, so OnEnable can rejoin the same one without a search.
void UIWidget::OnDisable() {
  if (mPanel) mPanel->RemoveWidget(this);
}

void UIWidget::OnDestroy() { LeavePanel(); }

void UIWidget::FindPanel() {
  // A known panel ends the search at once, which makes this cheap to call from anywhere. The other
  // tests keep a disabled, inactive or dying widget from joining, even when a script merely reads
  // its panel.
  if (mPanel || !get_enabled() || is_dying() || !get_gameObject()->get_activeInHierarchy()) return;
  mPanel = UIPanel::Find(get_transform());
  if (!mPanel) return;
  CheckLayer();
  mChanged = true;
  mPanel->AddWidget(this);
}

void UIWidget::LeavePanel() {
  if (mPanel) mPanel->RemoveWidget(this);
  mPanel = nullptr;
}

Handle<UIPanel> UIWidget::get_panel() {
  FindPanel();
  return mPanel;
}

void UIWidget::set_material(Ref<Material> material) {
  if (mMat == material) return;
  // Leaving comes before the swap, so that the panel removes the widget while get_material still
  // gives the old material. It joins again under the new one.
  LeavePanel();
  mMat = std::move(material);
  if (mMat) FindPanel();
}

void UIWidget::MarkMaterialReplaced() {
  if (mPanel) mPanel->MarkMaterialAsChanged(get_material(), true);
}

void UIWidget::MarkMaterialEdited() {
  MarkAsChanged();  // With or without a texture now, it is judged again.
  if (!mPanel) return;
  mPanel->MarkMaterialAsChanged(get_material(), false);
  mPanel->ChangeMtl = true;
}

void UIWidget::CheckLayer() {
  if (std::exchange(haveCheckLayer, true) || !mPanel) return;
  get_gameObject()->set_layer(mPanel->get_gameObject()->get_layer());
}

void UIWidget::CheckParent() {
  if (!mPanel) return;
  const Handle<Transform> top = mPanel->get_transform();
  for (auto up = get_transform()->get_parent(); up && up != top; up = up->get_parent()) {
    // A widget directly below its panel never gets here. Once an object in between is not watched,
    // the search starts afresh and the walk must stop, since `top` belongs to the panel just left.
    if (mPanel->WatchesTransform(up)) continue;
    LeavePanel();
    FindPanel();
    return;
  }
}

void UIWidget::HidePanel() {
  if (!mPanel || !mPanel->showProgress) return;
  mPanel->set_Depth(kHiddenPanelZ);
}

bool UIWidget::UpdateTransform(int frame) {
  // Measuring clears the transform's flag, so a second measurement in the same frame would miss
  // the move. The result is kept instead, while mChanged is read anew each time.
  if (mCacheFrame != frame) {
    mCacheFrame = frame;
    mMoved = (mChanged || get_transform()->get_hasChanged()) && MeasureMove();
  }
  return mChanged || mMoved;
}

// One corner alone would not notice a turn or a scale about that very corner.
bool UIWidget::MeasureMove() {
  // Returns before the transform's flag is cleared, so a move made without a panel is still
  // noticed after joining one.
  if (!get_panel()) return false;
  Transform& transform = *get_transform();
  transform.set_hasChanged(false);

  const Vector2 size(mWidth, mHeight);
  const Vector2 corner = -Vector2::Scale(get_pivotOffset(), size);
  const Matrix4x4& to_panel = mPanel->mWorldToLocal;
  const Vector3 v0 = to_panel.MultiplyPoint3x4(transform.TransformPoint(corner));
  const Vector3 v1 = to_panel.MultiplyPoint3x4(transform.TransformPoint(corner + size));
  // The old corners stay when the step is too small, so slow creeping adds up: steps of 0.0005 are
  // noticed once their sum passes 0.001.
  if (!mChanged && !IsMove(mOldV0, v0) && !IsMove(mOldV1, v1)) return false;
  mOldV0 = v0;
  mOldV1 = v1;
  return true;
}

bool UIWidget::UpdateGeometry(const Matrix4x4& worldToPanel, bool parentMoved) {
  if (!get_material()) return false;
  // OnUpdate stands first so that it runs in each frame, even when another reason already asks for
  // a fill.
  const bool rebuild = OnUpdate() || mChanged || changeFlag == 1;
  if (rebuild) {
    // The flags are cleared before OnFill, so a change marked during the fill is kept for the next
    // frame.
    mChanged = false;
    changeFlag = -1;
    mGeom.Clear();
    OnFill(mGeom.verts, mGeom.uvs, mGeom.cols);
  }
  // When only the parent moved, the widget's own vertices still hold and are just transformed
  // again.
  if ((rebuild || parentMoved) && mGeom.hasVertices()) PlaceGeometry(worldToPanel);
  return rebuild;
}

void UIWidget::PlaceGeometry(const Matrix4x4& worldToPanel) {
  Transform& transform = *get_transform();
  const Quaternion rotation = transform.get_rotation();
  // A turn about z alone leaves x and y at 0, whereas half a turn about y makes y 1. The rotation
  // is flattened before the matrix is read, or the vertices would still be tilted.
  if (std::abs(rotation.x) > kMinTilt || std::abs(rotation.y) > kMinTilt) {
    transform.set_eulerAngles({0, 0, rotation.get_eulerAngles().z});
  }
  mGeom.ApplyTransform(worldToPanel * transform.get_localToWorldMatrix());
}

}  // namespace client
