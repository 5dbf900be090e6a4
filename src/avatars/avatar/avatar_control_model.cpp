// An avatar's model as others see it: its measures, its parts, and the camera on it.

#include "animation/avatar-animation/battle_view.h"
#include "animation/state-machine/parallel_arrays.h"
#include "avatars/avatar/avatar_control.h"
#include "avatars/effects/avatar_effect_manager.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/layer_mask.h"
#include "resources/pool/obj_cache_mgr.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kShowYWithoutModel = 1000;

// The layer number is looked up once and then given to the whole tree. A null root is ignored.
void MoveToLayer(Handle<GameObject> root, std::string_view name) {
  const int layer = LayerMask::NameToLayer(name);
  if (root) root->ForEachInTree([layer](GameObject& object) { object.set_layer(layer); });
}

/// Activation runs other components' code, so the objects are collected before any is touched.
void SetActiveWhere(GameObject& root, bool active, base::FunctionRef<bool(GameObject&)> test) {
  std::vector<Handle<GameObject>> matches;
  root.ForEachInTree([&](GameObject& object) {
    if (test(object)) matches.emplace_back(&object);
  });
  for (const Handle<GameObject> object : matches) {
    // The handle is tested again because an earlier SetActive() may have led to this object being
    // destroyed.
    if (object) object->SetActive(active);
  }
}

}  // namespace

float AvatarControl::GetShowY() const {
  return model() ? model()->get_position().y : kShowYWithoutModel;
}

// The foot raised by the collider's y offset; the x offset is not used. A foot at (3, 2) with an
// offset of 0.8 gives (3, 2.8). Without a model the foot counts as (0, 0).
Vector2 AvatarControl::GetVisualCenterPos() {
  const Handle<Collider2D> collider = get_avatarCollider();
  const Vector2 foot = model() ? model()->get_position() : Vector3();
  return {foot.x, foot.y + (collider ? collider->get_offset().y : 0)};
}

Vector3 AvatarControl::GetRefScreenPos() const {
  const Handle<GameObject> root = HeroBornAniRoot();
  const Handle<Camera> camera = Camera::get_main();
  if (!root || !camera) return {};
  const int middle_x = Screen::get_width() / 2;
  const int middle_y = Screen::get_height() / 2;
  // Moves the origin from the screen's corner to its middle. On a screen of 1920 by 1080, a unit
  // at pixel (1000, 600) gives (40, 60). The zero returned above for a missing root or camera
  // therefore reads as the exact middle.
  return camera->WorldToScreenPoint(root->transform().get_position()) - Vector3(middle_x, middle_y);
}

// A result of -1 means that there is no collider, which no real height can be.
float AvatarControl::GetColliderY() {
  const Handle<Collider2D> collider = get_avatarCollider();
  return collider ? collider->get_bounds().get_size().y : -1;
}

Handle<Collider2D> AvatarControl::get_avatarCollider() {
  // Only a collider that was found is kept; after a failed search the next call tries again.
  if (mAvatarCollider || !game_object) return mAvatarCollider;
  mAvatarCollider = Cast<Collider2D>(ObjCacheMgr::Instance().GetCollider(game_object));
  // The pool does not learn of one that a ragdoll put in place of the first.
  if (!mAvatarCollider) mAvatarCollider = game_object->GetComponent<Collider2D>();
  // Measured only when the collider is fetched, so a later change of its size does not reach
  // colliderSize. CheckView() uses this size to decide whether the avatar is in view.
  if (mAvatarCollider) colliderSize = mAvatarCollider->get_bounds().get_size();
  return mAvatarCollider;
}

Handle<BoxCollider2D> AvatarControl::get_BoxAvatarCollider() {
  // Null if the collider has another shape.
  return Cast<BoxCollider2D>(get_avatarCollider());
}

void AvatarControl::SetAvatarCollider(Vector2 offset, Vector2 size) {
  // An existing cached collider is left as it is, so this sets the box once and does not resize
  // it. After that get_avatarCollider() returns this box without a search.
  if (mAvatarCollider || !game_object) return;
  const Handle<BoxCollider2D> box = game_object->AddComponent<BoxCollider2D>();
  box->set_offset(offset);
  box->set_size(size);
  mAvatarCollider = box;
}

float AvatarControl::GetEffectScaleSize(int frameCount) {
  // Also keeps the division below from dividing by zero.
  if (!model() || baseSize.x == 0) return 0;
  // The size is worked out once for each new frameCount, and repeated calls with the same one get
  // the stored value. With effectBaseSize 2, baseSize.x 1 and a model scaled to 1.5, the result is
  // 3.
  if (std::exchange(lastGetEffectScaleSizeFrameCount, frameCount) != frameCount) {
    lastEffectScaleSize = effectBaseSize * (model()->get_localScale().x / baseSize.x);
  }
  return lastEffectScaleSize;
}

void AvatarControl::MakeCamFollowU() {
  // The search runs only until a BattleView has been found. CamCtr holds it as a plain component,
  // which is why it is cast at each use.
  if (const Handle<Camera> camera = Camera::get_main(); camera && !CamCtr) {
    CamCtr = camera->Search(SearchScope::kSelf, [](Component& component) {
      return Cast<BattleView>(&component) != nullptr;
    });
  }
  if (CamCtr && game_object) Cast<BattleView>(CamCtr.get())->SetTarget(game_object);
}

void AvatarControl::ChangeCamView(float zoomValue, float tweenSpeed) {
  // Has no effect until CamCtr has been set, as MakeCamFollowU() does.
  if (CamCtr) Cast<BattleView>(CamCtr.get())->CamZoomTweenTo(zoomValue, tweenSpeed, false);
}

void AvatarControl::set_visiable(bool visible) {
  visiable_ = visible;
  if (effectManager) effectManager->SetVisible(visible);
  // With a model animation the game object stays active and the animation does the hiding. Only an
  // avatar without one is switched off as a whole.
  if (animation_) {
    animation_->set_visiable(visible);
  } else if (game_object) {
    game_object->SetActive(visible);
  }
}

void AvatarControl::ActiveAttachObj(int index, bool isShow) {
  if (!animation_) return;
  if (const auto part = EntryOrDefault(animation_->attachObjList, index)) part->SetActive(isShow);
}

void AvatarControl::OnlyActiveAttachObj(int index, bool isShow) {
  for (int i = 0; animation_ && i < std::ssize(animation_->attachObjList); ++i) {
    // The other parts get the opposite state, so false shows them: index 1 of three parts with
    // false gives on, off, on. An index outside the list gives every part the opposite of isShow.
    ActiveAttachObj(i, i == index ? isShow : !isShow);
  }
}

// Matches the exact name at any depth, where SetChildrenActive() takes only direct children of the
// model.
void AvatarControl::PlayerHeroHideObjByName(const std::string& mesh) {
  if (!animation_) return;
  SetActiveWhere(*animation_->get_gameObject(), false,
                 [&](GameObject& object) { return object.get_name() == mesh; });
}

void AvatarControl::SetChildrenActive(const std::string& name, bool active) {
  if (!animation_) return;
  const Handle<Transform> parent = animation_->get_transform();
  SetActiveWhere(*animation_->get_gameObject(), active, [&](GameObject& object) {
    return object.transform().get_parent() == parent && object.get_name() == name;
  });
}

void AvatarControl::SetPlayerLayer(std::string_view name) {
  MoveToLayer(GameObject::Of(animation_), name);
}

// Starts at game_object, while SetPlayerLayer() starts at the object that carries the animation.
void AvatarControl::SetEffectLayer(std::string_view name) { MoveToLayer(game_object, name); }

}  // namespace client
