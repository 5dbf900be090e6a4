#include "battle/aiming/skill_filters.h"

#include "animation/render-helpers/circle_render.h"
#include "battle/aiming/aim_angles.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/sprites2d/collection_sprite.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr const char* kSceneCamera = "fz2dCamera";
constexpr std::size_t kBulletParameters = 4;
constexpr std::size_t kCameraFollowParameter = 7;

Vector2 StickOrUp(Vector2 stick) { return aim::IsAtRest(stick) ? Vector2(stick.x, 1) : stick; }

void PlaceLocally(const Handle<CollectionSprite>& sprite, Vector3 position) {
  if (sprite) sprite->get_transform()->set_localPosition(position);
}

}  // namespace

// CircleSkillFilter.

void CircleSkillFilter::SetUp(const std::vector<float>& param, ETowardDirection) {
  if (!HasAtLeast(param, kLeastParameters)) return;
  const float range = param[0], aim = param[1];
  if (param.size() >= kBulletParameters) {
    mBulletId = static_cast<int>(param[2]);
    mLineWidth = param[3];
  }
  if (FrontSpr) FrontSpr->scale = {2 * aim, 2 * aim, 0};
  SetRange(range);
  if (param.size() > kCameraFollowParameter &&
      static_cast<int>(param[kCameraFollowParameter]) == 1) {
    isCameraFollow = true;
  }
  mRadius = range;
  const Handle<GameObject> scene_camera = GameObject::Find(kSceneCamera);
  m_Camera = scene_camera ? scene_camera->GetComponent<Camera>() : nullptr;
  if (mBulletId != 0 && lineTip) {
    lineTip->get_gameObject()->SetActive(true);
    CircleSkillSelectBullet(range, mBulletId, 0, 0);
  }
}

void CircleSkillFilter::UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos,
                                   Vector2 joyRaletivePos) {
  if (BackSpr) BackSpr->get_transform()->set_position(playerVisualPos);
  PlaceLocally(FrontSpr, {playerVisualPos.x + joyRaletivePos.x * mRadius,
                          playerVisualPos.y + joyRaletivePos.y * mRadius, 0});
  if (isCameraFollow && m_Camera && FrontSpr) {
    const Vector3 aim = FrontSpr->get_transform()->get_position();
    const Handle<Transform> camera = m_Camera->get_transform();
    camera->set_position({aim.x, aim.y, camera->get_position().z});
  }
  SkillCastPos = playerCorePos + joyRaletivePos * mRadius;
  if (mBulletId != 0) DrawLine();
}

void CircleSkillFilter::DrawLine() {
  if (!bulletAvatar || !bulletAvatar->game_object || !lineTip || !FrontSpr) return;
  const Vector3 b = bulletAvatar->game_object->get_transform()->get_position();
  const Vector3 f = FrontSpr->get_transform()->get_position();
  lineTip->get_transform()->set_position(b);
  const Vector2 way(f.x - b.x, f.y - b.y);
  lineTip->scale = {way.get_magnitude(), mLineWidth, 0};
  const float angle = aim::Angle(way, strDir);
  lineTip->get_transform()->set_rotation(Quaternion::Euler(0, 0, way.y < 0 ? -angle : angle));
}

// SegmentSkillFilter.

void SegmentSkillFilter::SetUp(const std::vector<float>& param, ETowardDirection) {
  if (!HasAtLeast(param, kLeastParameters)) return;
  offsetFromConfig = param[3] != 0 ? Vector3(0, param[1] / 2, 0) : Vector3();
  if (FrontSpr) FrontSpr->scale = {param[0], param[1], 0};
  SetRange(param[2]);
  mRadius = param[2];
}

void SegmentSkillFilter::UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos,
                                    Vector2 joyRaletivePos) {
  if (BackSpr) BackSpr->get_transform()->set_position(playerVisualPos);
  PlaceLocally(FrontSpr, playerVisualPos + Vector3(joyRaletivePos * mRadius) + offsetFromConfig);
  SkillCastPos = playerCorePos + joyRaletivePos * mRadius;
}

// FanDirNoSelectFilter.

void FanDirNoSelectFilter::SetUp(const std::vector<float>& param, ETowardDirection) {
  if (!HasAtLeast(param, kLeastParameters)) return;
  const float r = param[0];
  if (FrontSpr) {
    FrontSpr->get_gameObject()->SetActive(false);
    FrontSpr->get_transform()->set_localScale({r, r, 0});
  }
  SetRange(r);
  mRadius = r;
}

void FanDirNoSelectFilter::UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos,
                                      Vector2 joyRaletivePos) {
  if (BackSpr) BackSpr->get_transform()->set_position(playerVisualPos);
  if (FrontSpr) FrontSpr->get_transform()->set_position(playerVisualPos);
  SkillCastPos = playerCorePos;
  const Vector2 d = StickOrUp(joyRaletivePos);
  if (!aim::IsAtRest(joyRaletivePos) && FrontSpr) FrontSpr->get_gameObject()->SetActive(true);
  TurnFront(aim::PolarAngle(d, Vector2::get_right()));
  SkillCastDir = d;
}

// MoLiHongFilter.

void MoLiHongFilter::SetUp(const std::vector<float>& param, ETowardDirection) {
  if (!HasAtLeast(param, kLeastParameters)) return;
  if (FrontSpr) FrontSpr->scale = {param[0], param[1], 0};
  SetRange(param[0]);
}

void MoLiHongFilter::UpdateInfo(Vector3 playerVisualPos, Vector2, Vector2 joyRaletivePos) {
  get_transform()->set_position({playerVisualPos.x + mOffsetX, playerVisualPos.y + mOffsetY, 0});
  const Vector2 d = joyRaletivePos;
  float angle = aim::PolarAngle(d, mDir);
  if (d.x != 0 && d.y != 0) angle += kDiagonalTurn;
  TurnFront(angle);
  SkillCastDir = d;
}

}  // namespace client
