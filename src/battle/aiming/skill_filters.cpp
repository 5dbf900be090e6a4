/*
 * The indicators that the held button's stick moves or turns. SetUp sizes the sprites from the
 * skill's parameters, and each UpdateInfo then places them about the hero and stores the cast
 * position, the direction or both. Two of them also raise SkillTipDirMove, when the angle or the
 * hero's place has changed since the previous feed. BulletDirFilter alone has an Update, which
 * runs its hide timers and redraws its line between feeds.
 */
#include "battle/aiming/skill_filters.h"

#include "animation/render-helpers/circle_render.h"
#include "battle/aiming/aim_angles.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/sprites2d/collection_sprite.h"
#include "script-host/vm/lua_ref.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr const char* kSceneCamera = "fz2dCamera";
// This is a count, while kCameraFollowParameter is an index; hence `>=` for the one and `>` for
// the other.
constexpr std::size_t kBulletParameters = 4;
constexpr std::size_t kCameraFollowParameter = 7;

// Gives a resting stick a direction, so that the angle taken from it is defined.
Vector2 StickOrUp(Vector2 stick) { return aim::IsAtRest(stick) ? Vector2(stick.x, 1) : stick; }

// The position is relative to the sprite's parent, unlike the world position that the rings get.
void PlaceLocally(const Handle<CollectionSprite>& sprite, Vector3 position) {
  if (sprite) sprite->get_transform()->set_localPosition(position);
}

}  // namespace

// CircleSkillFilter.

void CircleSkillFilter::SetUp(const std::vector<float>& param, ETowardDirection) {
  if (!HasAtLeast(param, kLeastParameters)) return;
  const float range = param[0], aim = param[1];
  // A list of two or three values leaves the bullet id and line width as they were.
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
  // Without the scene camera the handle is null, and UpdateInfo skips the following.
  m_Camera = scene_camera ? scene_camera->GetComponent<Camera>() : nullptr;
  // Bullet id 0 stands for no bullet: no line is shown and nothing is announced.
  if (mBulletId != 0 && lineTip) {
    lineTip->get_gameObject()->SetActive(true);
    CircleSkillSelectBullet(range, mBulletId, 0, 0);
  }
}

void CircleSkillFilter::UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos,
                                   Vector2 joyRaletivePos) {
  if (BackSpr) BackSpr->get_transform()->set_position(playerVisualPos);
  // The stick is scaled by the range: 0.5 on x with a range of 6 puts the aim circle 3 units to
  // the right.
  PlaceLocally(FrontSpr, {playerVisualPos.x + joyRaletivePos.x * mRadius,
                          playerVisualPos.y + joyRaletivePos.y * mRadius, 0});
  if (isCameraFollow && m_Camera && FrontSpr) {
    // Read after the sprite is placed, so the camera goes to this feed's aim; it keeps its own z,
    // since only x and y follow.
    const Vector3 aim = FrontSpr->get_transform()->get_position();
    const Handle<Transform> camera = m_Camera->get_transform();
    camera->set_position({aim.x, aim.y, camera->get_position().z});
  }
  // The same offset as the sprite's, but from the logic position instead of the drawn one.
  SkillCastPos = playerCorePos + joyRaletivePos * mRadius;
  if (mBulletId != 0) DrawLine();
}

// Stretches the line from the bullet to the aim circle. It reads FrontSpr's world position, so
// UpdateInfo must place that sprite first. With the bullet at (0, 0) and the aim at (3, 4), the
// line is 5 long and turned by about 53 degrees.
void CircleSkillFilter::DrawLine() {
  if (!bulletAvatar || !bulletAvatar->game_object || !lineTip || !FrontSpr) return;
  const Vector3 b = bulletAvatar->game_object->get_transform()->get_position();
  const Vector3 f = FrontSpr->get_transform()->get_position();
  lineTip->get_transform()->set_position(b);
  const Vector2 way(f.x - b.x, f.y - b.y);
  lineTip->scale = {way.get_magnitude(), mLineWidth, 0};
  const float angle = aim::Angle(way, strDir);
  // Angle is unsigned, so an aim below the bullet needs the minus.
  lineTip->get_transform()->set_rotation(Quaternion::Euler(0, 0, way.y < 0 ? -angle : angle));
}

// SegmentSkillFilter.

void SegmentSkillFilter::SetUp(const std::vector<float>& param, ETowardDirection) {
  if (!HasAtLeast(param, kLeastParameters)) return;
  // With a non-zero fourth value, a width of 2 lifts the segment by 1.
  offsetFromConfig = param[3] != 0 ? Vector3(0, param[1] / 2, 0) : Vector3();
  if (FrontSpr) FrontSpr->scale = {param[0], param[1], 0};
  SetRange(param[2]);
  mRadius = param[2];
}

void SegmentSkillFilter::UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos,
                                    Vector2 joyRaletivePos) {
  if (BackSpr) BackSpr->get_transform()->set_position(playerVisualPos);
  PlaceLocally(FrontSpr, playerVisualPos + Vector3(joyRaletivePos * mRadius) + offsetFromConfig);
  // The configured lift moves only the sprite and is left out of the cast position.
  SkillCastPos = playerCorePos + joyRaletivePos * mRadius;
}

// FanDirNoSelectFilter.

void FanDirNoSelectFilter::SetUp(const std::vector<float>& param, ETowardDirection) {
  if (!HasAtLeast(param, kLeastParameters)) return;
  const float r = param[0];
  if (FrontSpr) {
    // The fan stays hidden until the stick first leaves its rest.
    FrontSpr->get_gameObject()->SetActive(false);
    // The fan is scaled by the radius itself, where the ring takes the diameter.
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
  // Nothing here hides the fan again when the stick comes back to rest; it then points up.
  if (!aim::IsAtRest(joyRaletivePos) && FrontSpr) FrontSpr->get_gameObject()->SetActive(true);
  TurnFront(aim::PolarAngle(d, Vector2::get_right()));
  SkillCastDir = d;
}

// FanDirSkillFilter.

void FanDirSkillFilter::SetUp(const std::vector<float>& param, ETowardDirection) {
  if (!HasAtLeast(param, kLeastParameters)) return;
  const float r = param[0];
  if (FrontSpr) {
    FrontSpr->get_gameObject()->SetActive(false);
    FrontSpr->get_transform()->set_localScale({r, r, 0});
  }
  SetRange(r);
  mRadius = r;
  // Read at each SetUp, so a change of the scripts' setting takes effect at the next press.
  mIsFanSelect = !LuaRef::Global("Client").Get<bool>("CanClickIconSelectTarget");
}

void FanDirSkillFilter::UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos,
                                   Vector2 joyRaletivePos) {
  if (BackSpr) BackSpr->get_transform()->set_position(playerVisualPos);
  if (FrontSpr) FrontSpr->get_transform()->set_position(playerVisualPos);
  SkillCastPos = playerCorePos;
  // When portraits are tapped, the ring and cast position still follow the hero, but the fan is
  // neither shown nor turned and no event is raised.
  if (!mIsFanSelect) return;
  const Vector2 d = StickOrUp(joyRaletivePos);
  if (!aim::IsAtRest(joyRaletivePos) && FrontSpr) FrontSpr->get_gameObject()->SetActive(true);
  const float angle = aim::PolarAngle(d, Vector2::get_right());
  TurnFront(angle);
  // Compares with the previous feed, not the last report: by default a turn of 1 degree, or a hero
  // step of 1e-5 units, which is 1e-10 squared.
  const bool moved = std::abs(lastAngle - angle) >= mAngleTolerance ||
                     (playerVisualPos - lastVisualPos).get_sqrMagnitude() >= 1e-10f;
  if (FrontSpr && FrontSpr->get_gameObject()->get_activeSelf() && moved) {
    SkillTipDirMove(mRadius, playerVisualPos.x, playerVisualPos.y, d.x, d.y);
  }
  // Stored at every feed that gets this far, reported or not.
  lastAngle = angle;
  lastVisualPos = playerVisualPos;
}

// BulletDirFilter.

void BulletDirFilter::SetUp(const std::vector<float>& param, ETowardDirection dir) {
  if (!HasAtLeast(param, kLeastParameters)) return;
  mRadius = param[0];
  // Only the length is set; the thickness stays as the sprite has it.
  if (FrontSpr) FrontSpr->scale = {param[0], FrontSpr->scale.y, 0};
  SetRange(param[0]);
  mBulletId = static_cast<int>(param[1]);
  if (selectTip) selectTip->scale = {2 * param[2], 2 * param[2], 0};
  mDir = dir == ETowardDirection::E_LEFT ? Vector2::get_left() : Vector2::get_right();
  // Both timers start afresh, so that time counted for an earlier press cannot hide this one.
  mUpdateInfoDur = 0;
  mDelayCount = -1;
  mNowDelayCount = 0;
}

void BulletDirFilter::UpdateInfo(Vector3 playerVisualPos, Vector2, Vector2 joyRaletivePos) {
  mUpdateInfoDur = 0;
  get_transform()->set_position({playerVisualPos.x, playerVisualPos.y, 0});
  if (bulletAvatar && bulletAvatar->game_object && selectTip) {
    const Vector3 bullet = bulletAvatar->game_object->get_transform()->get_position();
    const Handle<Transform> mark = selectTip->get_transform();
    // The mark follows the bullet in x and y and keeps its own depth.
    mark->set_position({bullet.x, bullet.y, mark->get_position().z});
  }
  const Vector2 d = StickOrUp(joyRaletivePos);
  // PolarAngle counts from +x for either facing, so up is 90 both ways: 90 from the right, 180 -
  // 90 from the left.
  const float angle = aim::PolarAngle(d, mDir);
  TurnFront(angle);
  const bool moved = std::abs(lastAngle - angle) >= mAngleTolerance ||
                     (playerVisualPos - lastVisualPos).get_sqrMagnitude() >= 1e-10f;
  if (FrontSpr && FrontSpr->get_gameObject()->get_activeSelf() && moved) {
    SkillTipDirMove(mRadius, mBulletId, d.x, d.y);
  }
  lastAngle = angle;
  lastVisualPos = playerVisualPos;
  SkillCastDir = d;
}

void BulletDirFilter::HideSkillFilter(float delaytime) {
  // Zero hides at once; a positive delay is left for Update to count down, and a negative one
  // starts no countdown.
  if (delaytime == 0) get_gameObject()->SetActive(false);
  mDelayCount = delaytime;
}

void BulletDirFilter::Update() {
  const float seconds = Time::get_deltaTime();
  if (mDelayCount > 0) {
    mNowDelayCount += seconds;
    if (mNowDelayCount > mDelayCount) return get_gameObject()->SetActive(false);
  }
  mUpdateInfoDur += seconds;
  // UpdateInfo sets this clock to 0, so it runs out only after more than mForceHideTime seconds
  // without a feed.
  if (mUpdateInfoDur > mForceHideTime) return get_gameObject()->SetActive(false);
  if (!bulletAvatar || !bulletAvatar->game_object || !lineTip) return;
  const Vector3 p = get_transform()->get_position();
  const Vector3 b = bulletAvatar->game_object->get_transform()->get_position();
  // Runs from this object, which UpdateInfo keeps at the hero, to the bullet. It is redrawn each
  // frame because the bullet can move between feeds.
  const Vector2 way(b.x - p.x, b.y - p.y);
  lineTip->scale = {way.get_magnitude(), lineTip->scale.y, 0};
  const float angle = aim::Angle(way, strDir);
  lineTip->get_transform()->set_rotation(Quaternion::Euler(0, 0, way.y < 0 ? -angle : angle));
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
  // A stick at exactly zero gives 180 here, so the arrow points left.
  float angle = aim::PolarAngle(d, mDir);
  // Any stick with both axes off zero counts as diagonal: (1, 1) gives 45 + 30 = 75, while (0, 1)
  // stays at 90.
  if (d.x != 0 && d.y != 0) angle += kDiagonalTurn;
  TurnFront(angle);
  // The cast direction is the raw stick, without the extra turn, and is zero when the stick is.
  SkillCastDir = d;
}

}  // namespace client
