// The helpers that make and find widgets, panels and their colliders.

#include <algorithm>

#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "ui/common/vexa_math.h"
#include "ui/common/vexa_tools.h"
#include "ui/input/ui_camera.h"
#include "ui/panels/ui_panel.h"
#include "ui/screen/ui_root.h"
#include "ui/sprites/ui_sliced_sprite.h"
#include "ui/text/ui_label.h"

namespace client {

using namespace OrvanEngine;

namespace {

// Passed on as a font size by the short form of CreateLabel.
constexpr int kDefaultLabelScale = 22;

/// A collider lies this much nearer for each unit of depth, so that the top one is hit first.
constexpr float kColliderStep = 0.25f;

template <class Kind>
Handle<Kind> AddSpriteOf(GameObject& parent, const Ref<UIAtlas>& atlas, const std::string& name) {
  // AddWidget works out the depth from the parent before it adds the child, so the new sprite does
  // not count itself.
  const Handle<Kind> sprite = VEXATools::AddWidget<Kind>(&parent);
  sprite->set_atlas(atlas);
  sprite->set_spriteName(name);
  return sprite;
}

template <class Kind>
Handle<Kind> AddBackground(GameObject& parent, const Ref<UIAtlas>& atlas, const std::string& name,
                           Vector3 scale) {
  const Handle<Kind> sprite = AddSpriteOf<Kind>(parent, atlas, name);
  sprite->set_name("Background");
  sprite->MakePixelPerfect();
  // The scale is written last so that it stands, whatever MakePixelPerfect has done to the
  // transform.
  sprite->get_transform()->set_localScale(scale);
  return sprite;
}

// The size is two-dimensional, so the box takes its width and height from the content but no
// thickness.
void SetBox(BoxCollider& box, Vector3 center, Vector2 size) {
  box.set_center(center);
  box.set_size(size);
}

}  // namespace

Handle<UISprite> VEXATools::AddSprite(GameObject& go, Ref<UIAtlas> atlas,
                                      const std::string& spriteName) {
  const Ref<UIAtlas::Sprite> image = atlas ? atlas->GetSprite(spriteName) : nullptr;
  // Borders exist where the inner rectangle differs from the outer one: an inner area of 24 x 24
  // within 40 x 40 needs slicing. With no atlas, or no image of that name, a plain sprite is made
  // and still given the name.
  if (image && image->inner != image->outer) {
    return AddSpriteOf<UISlicedSprite>(go, atlas, spriteName);
  }
  return AddSpriteOf<UISprite>(go, atlas, spriteName);
}

Handle<UISprite> VEXATools::CreateSprite(GameObject& parent, Ref<UIAtlas> atlas,
                                         const std::string& spriteName) {
  return CreateSprite(parent, atlas, spriteName, Vector3::get_one());
}

Handle<UISprite> VEXATools::CreateSprite(GameObject& parent, Ref<UIAtlas> atlas,
                                         const std::string& spriteName, Vector3 scale) {
  return AddBackground<UISprite>(parent, atlas, spriteName, scale);
}

Handle<UISlicedSprite> VEXATools::CreateSlicedSprite(GameObject& parent, Ref<UIAtlas> atlas,
                                                     const std::string& spriteName) {
  return CreateSlicedSprite(parent, atlas, spriteName, Vector3::get_one());
}

Handle<UISlicedSprite> VEXATools::CreateSlicedSprite(GameObject& parent, Ref<UIAtlas> atlas,
                                                     const std::string& spriteName, Vector3 scale) {
  return AddBackground<UISlicedSprite>(parent, atlas, spriteName, scale);
}

Handle<UILabel> VEXATools::CreateLabel(GameObject& parent, const std::string& text, int fontSize,
                                       bool useArtFont) {
  const Handle<UILabel> label = AddWidget<UILabel>(&parent);
  // AddWidget has already put the label one above the nearest widget; this adds one more. Below a
  // widget of depth 3 the label gets 4, then 5, and so lies over a sprite added to the same parent
  // at 4.
  label->set_depth(base::Truncate(label->get_depth() + 1.0));
  label->set_text(text);
  if (useArtFont) label->set_TrueTypeFont(UIFont::get_ArtFont());
  // The size goes to the font: a label's quads are in ems of its font size, at a scale of 1.
  label->set_FontSize(fontSize);
  // Runs last, when text, font and size have their final values.
  label->MakePixelPerfect();
  return label;
}

Handle<UILabel> VEXATools::CreateLabel(GameObject& parent, const std::string& text) {
  return CreateLabel(parent, text, kDefaultLabelScale, false);
}

int VEXATools::CalculateNextDepth(Handle<GameObject> go) {
  const Handle<UIWidget> widget = FindInParents<UIWidget>(go);
  // The floor of -1 keeps the result from going below 0: a depth of -5 gives 0, and 4 gives 5.
  // Adding 1.0 does the sum in floating point, where the largest int cannot overflow.
  return widget ? base::Truncate(std::max(widget->get_depth(), -1) + 1.0) : 0;
}

Handle<BoxCollider> VEXATools::AddWidgetCollider(Handle<GameObject> go) {
  if (!go) return nullptr;
  // An existing box is reused, so repeated calls resize it instead of stacking colliders.
  Handle<BoxCollider> box = go->GetComponent<BoxCollider>();
  if (!box) {
    Destroy(go->GetComponent<Collider>());
    box = go->AddComponent<BoxCollider>();
  }
  const Bounds bounds = VEXAMath::CalculateRelativeWidgetBounds(go->transform());
  // Moves the box along the back direction by the step for each unit of depth. On a widget of
  // depth 3 the next depth is 4, so the box moves by 4 x 0.25 = 1 unit, ahead of those with lower
  // depths.
  const Vector3 lift = Vector3::get_back() * (kColliderStep * CalculateNextDepth(go));
  box->set_isTrigger(true);
  SetBox(*box, bounds.center + lift, bounds.get_size());
  return box;
}

void VEXATools::UpdateWidgetCollider(Handle<BoxCollider> box) {
  if (!box) return;
  // A widget on the box's own object decides alone; its children count only when there is none.
  if (const Handle<UIWidget> widget = box->GetComponent<UIWidget>()) {
    // The four values are edges, not a position and a size. Edges of -50, -20, 50 and 20 give a
    // centre of (0, 0) and a size of 100 x 40.
    const auto [left, bottom, right, top] = widget->get_drawingDimensions();
    const Rect area = Rect::MinMaxRect(left, bottom, right, top);
    SetBox(*box, area.get_center(), area.get_size());
  } else {
    const Bounds bounds = VEXAMath::CalculateRelativeWidgetBounds(*box->get_transform());
    SetBox(*box, bounds.center, bounds.get_size());
  }
}

void VEXATools::UpdateWidgetCollider(Handle<GameObject> go) {
  if (go) UpdateWidgetCollider(go->GetComponent<BoxCollider>());
}

void VEXATools::UpdateWidgetCollider(Handle<GameObject> go, bool) { UpdateWidgetCollider(go); }

void VEXATools::ReFindPanel(Handle<GameObject> go) {
  if (go)
    go->ForEachComponent<UIWidget>(SearchScope::kAllChildren, std::mem_fn(&UIWidget::LeavePanel));
}

Handle<Camera> VEXATools::FindCameraForLayer(int layer, bool ignoreLayer) {
  // The root's camera is returned without a look at its mask. If there is no root, or it has no
  // camera, the search by layer follows all the same.
  if (ignoreLayer && UIRoot::mSelf && UIRoot::mSelf->mCamera) return UIRoot::mSelf->mCamera;
  for (const Handle<Camera> camera : Camera::get_allCameras()) {
    // Each layer is one bit of the mask, and & 31 keeps the shift within its 32 bits. For layer 5
    // a mask of 0x20 shifts down to 1 and matches; layer 33 is tested as layer 1.
    if ((camera->get_cullingMask() >> (layer & 31) & 1) != 0) return camera;
  }
  return nullptr;
}

Handle<UIPanel> VEXATools::FindPanelForLayer(int layer) {
  for (const Handle<UIPanel> panel : GameObject::FindObjectsOfType<UIPanel>()) {
    // Looks at the layer of the panel's own object, not at those of its widgets.
    if (panel->get_gameObject()->get_layer() == layer) return panel;
  }
  return nullptr;
}

void VEXATools::ChangedWidgetColorIncludeChild(Handle<GameObject> go, Color color,
                                               bool considerInactive) {
  if (!go) return;
  for (const auto widget : go->GetComponentsInChildren<UIWidget>(considerInactive)) {
    widget->set_color(color);
  }
}

void VEXATools::ChangedWidgetAlphaColorIncludeChild(Handle<GameObject> go, float alpha,
                                                    bool considerInactive) {
  if (!go) return;
  for (const auto widget : go->GetComponentsInChildren<UIWidget>(considerInactive)) {
    // Read for each widget so that its own red, green and blue survive and only the alpha changes.
    const Color color = widget->get_color();
    widget->SetColor(color.r, color.g, color.b, alpha);
  }
}

void VEXATools::SetActiveAllUI(bool active) {
  const Handle<Camera> camera = UICamera::get_mainCamera();
  if (!camera) return;
  // The live list holds plain pointers, and switching a child may run scripts that add or destroy
  // others. The copy into handles below keeps the loop valid, and lets it skip children destroyed
  // on the way. The camera's own object is not switched.
  const std::vector<Transform*>& children = camera->get_transform()->children();
  for (const Handle<Transform> child :
       std::vector<Handle<Transform>>(children.begin(), children.end())) {
    if (child) child->get_gameObject()->SetActive(active);
  }
}

}  // namespace client
