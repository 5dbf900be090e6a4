// Lines and triangles that join an effect to other units, and how they follow form changes.

#include "animation/avatar-animation/animation_callback.h"
#include "animation/render-helpers/tri_angle_render.h"
#include "avatars/avatar/avatar_control.h"
#include "avatars/effects/effect_controller.h"
#include "avatars/effects/effect_manager.h"
#include "avatars/effects/effect_parts.h"

namespace client {

using OrvanEngine::GameObject;
using OrvanEngine::LineRenderer;
using OrvanEngine::Transform;

namespace {

// A line is drawn from its renderer's point 0 to its point 1.
constexpr int kLinePoints = 2;
constexpr std::string_view kWaypointsField = "trans";

}  // namespace

void EffectController::SetLineEndTranWithPosZ(Ref<AvatarControl> avatar, int boneId, int posZ) {
  // Must be set first, since SetLineEndTran draws the line at once with this offset.
  EffPosZ = posZ;
  SetLineEndTran(std::move(avatar), boneId);
}

// Keeps the unit and the bone number as well as the transform, so that OnChangeForm can look the
// bone up again on a new model. The start is the effect's own bone when it is bound; otherwise an
// earlier start stays, and failing that the effect's own transform is used.
void EffectController::SetLineEndTran(Ref<AvatarControl> avatar, int boneId) {
  if (!avatar || !avatar->game_object) return;
  endLineAvatar = avatar;
  lineBoneId = boneId;
  Subscribe();
  lineEndTran = BoneOf(*avatar, boneId);
  if (Handle<Transform> bone = OwnBone()) lineStartTran = bone;
  if (!lineStartTran) lineStartTran = get_transform();
  RedrawLine();
  GiveWaypoints({lineStartTran, lineEndTran});
}

void EffectController::RedrawLine() {
  // Either end can be missing, for example after its object is gone; the line then keeps its last
  // points.
  if (!lineStartTran || !lineEndTran) return;
  SetLineRenderPoint(lineStartTran->get_position(), lineEndTran->get_position());
}

void EffectController::SetLineRenderPoint(Vector3 posStart, Vector3 posEnd) {
  lineRenderArray.clear();
  get_gameObject()->ForEachComponent<LineRenderer>(
      OrvanEngine::SearchScope::kActiveChildren,
      [&](LineRenderer& line) { lineRenderArray.emplace_back(&line); });
  // The table keeps the size of its first use; renderers found later have no slot.
  if (!lineRenderTableMade) {
    lineRenderTableMade = true;
    lineRenderInitV3.assign(lineRenderArray.size(), std::nullopt);
  }
  const std::size_t lines = std::min(lineRenderArray.size(), lineRenderInitV3.size());
  for (std::size_t i = 0; i < lines; ++i) {
    LineRenderer& line = *lineRenderArray[i];
    // Points 0 and 1 are read and written below, so a renderer with fewer gets them first.
    if (line.get_positionCount() < kLinePoints) line.set_positionCount(kLinePoints);
    std::optional<std::array<float, 2>>& depth = lineRenderInitV3[i];
    // Taken once, before the first SetPosition, and reused on later draws. With a first z of 0.5
    // and EffPosZ of -1 the point stays at -0.5; reading the current z instead would move it by -1
    // on every redraw.
    if (!depth) depth = std::array{line.GetPosition(0).z, line.GetPosition(1).z};
    line.SetPosition(0, {posStart.x, posStart.y, (*depth)[0] + EffPosZ});
    line.SetPosition(1, {posEnd.x, posEnd.y, (*depth)[1] + EffPosZ});
    if (LineTilingScale != 0) {
      const Ref<OrvanEngine::Material> material = line.get_material();
      if (!material) continue;
      const float length =
          OrvanEngine::Vector2::Distance({posStart.x, posStart.y}, {posEnd.x, posEnd.y});
      material->set_mainTextureScale(
          {length * LineTilingScale, material->get_mainTextureScale().y});
    }
  }
}

void EffectController::SetTriAngleTran(Ref<AvatarControl> avatar1, Ref<AvatarControl> avatar2,
                                       int boneId) {
  if (!avatar1 || !avatar2) return;
  Subscribe();
  triAngleAvatar = {avatar1, avatar2};
  triBoneId = boneId;
  const Handle<Transform> bone = OwnBone();
  // Slot 0 is the effect's own corner and slots 1 and 2 are the units'. A unit without a model
  // gives a null corner, and RedrawTriangle then draws nothing.
  triTrans = {bone ? bone : get_transform(), BoneOf(*avatar1, boneId), BoneOf(*avatar2, boneId)};
  RedrawTriangle();
  GiveWaypoints({triTrans[0], triTrans[1], triTrans[2]});
}

void EffectController::GiveWaypoints(std::initializer_list<Handle<Transform>> waypoints) {
  // The movers stand above this layer, so their list is set by its name.
  ForEachPart(roundMoveArray, [&](OrvanEngine::Component& mover) {
    // A mover whose type has no such field is skipped. The whole list is replaced, so waypoints
    // from an earlier call do not remain.
    if (const base::FieldInfo* trans = mover.type().FindField(kWaypointsField)) {
      trans->Set(&mover, Any(std::vector<Handle<Transform>>(waypoints)));
    }
  });
}

void EffectController::RedrawTriangle() {
  if (!triTrans[0] || !triTrans[1] || !triTrans[2]) return;
  SetTriAngleRender(triTrans[0]->get_position(), triTrans[1]->get_position(),
                    triTrans[2]->get_position());
}

void EffectController::SetTriAngleRender(Vector3 pos1, Vector3 pos2, Vector3 pos3) {
  ForEachPart(triAngleArray, [&](TriAngleRender& triangle) {
    // Corners are stored relative to the triangle's position, without regard to its rotation or
    // scale: with the triangle at (2, 0, 0), a world point (5, 1, 0) becomes (3, 1, 0).
    const Vector3 at = triangle.get_transform()->get_position();
    triangle.Pos1 = pos1 - at;
    triangle.Pos2 = pos2 - at;
    triangle.Pos3 = pos3 - at;
    triangle.CheckReBuild();
  });
}

// An index out of range, an empty slot or a bone that is gone falls back to the model's transform.
// The result is null only when the unit has no model either, so callers must allow for that.
Handle<Transform> EffectController::BoneOf(const AvatarControl& avatar, int boneId) const {
  if (const Handle<AnimationCallback>& animation = avatar.animation_) {
    if (boneId >= 0 && boneId < std::ssize(animation->bindBones)) {
      const Ref<BindBoneNode>& node = animation->bindBones[boneId];
      if (node && node->bone_trans_) return node->bone_trans_;
    }
  }
  return avatar.game_object ? avatar.game_object->get_transform() : nullptr;
}

Handle<Transform> EffectController::OwnBone() {
  // Null while the effect has no bone node; both callers then choose their own fallback.
  return mBindBoneNode ? mBindBoneNode->bone_trans_ : nullptr;
}

// The new bones are looked up through the unit, so the two objects are not needed. A line or
// triangle is rebuilt only while the units at its ends still exist, since they are held weakly.
void EffectController::OnChangeForm(Ref<AvatarControl> avatar, Handle<GameObject> /*obj1*/,
                                    Handle<GameObject> /*obj2*/) {
  const Ref<AvatarControl> owner = ownerAvatar.Lock();
  if (const Ref<AvatarControl> line_end = endLineAvatar.Lock()) {
    if (avatar == owner) {
      // Must come before the line is set again, because OwnBone reads the start from this node.
      ResetBoneNode();
      SetLineEndTran(line_end, lineBoneId);
    }
    if (avatar == line_end) SetLineEndTran(avatar, lineBoneId);
  }
  const Ref<AvatarControl> first = triAngleAvatar[0].Lock();
  const Ref<AvatarControl> second = triAngleAvatar[1].Lock();
  if (first && second) {
    if (avatar == owner) {
      ResetBoneNode();
      SetTriAngleTran(first, second, triBoneId);
    }
    if (avatar == first || avatar == second) SetTriAngleTran(first, second, triBoneId);
  }
}

void EffectController::ResetBoneNode() {
  const Ref<AvatarControl> owner = ownerAvatar.Lock();
  // Without an owner the old node stays. The lookup uses the same key as the effect's settings:
  // the bone's name with bindInName, otherwise its index.
  if (!owner) return;
  set_TargetBoneNode(bindInName ? owner->GetBindBoneNode(bindBoneName)
                                : owner->GetBindBoneNode(bindPosition));
}

void EffectController::Subscribe() {
  // SetLineEndTran and SetTriAngleTran come through here on every form change too, so the flag
  // keeps the handler from being added a second time.
  if (hasRegisitEvent) return;
  hasRegisitEvent = true;
  if (!formChangeHandler) formChangeHandler = {this, &EffectController::OnChangeForm};
  EffectManager::Instance().OnChangeForm.Add(formChangeHandler);
}

void EffectController::Unsubscribe() {
  // The exchange clears the flag and tells whether there was a subscription, so repeated calls do
  // nothing and a later Subscribe adds the handler again.
  if (!std::exchange(hasRegisitEvent, false)) return;
  EffectManager::Instance().OnChangeForm.Remove(formChangeHandler);
}

}  // namespace client
