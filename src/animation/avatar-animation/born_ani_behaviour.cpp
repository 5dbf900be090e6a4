/*
 * Moves a carrier object each frame in two independent ways. PlayAni takes a hero on board and
 * sets isHas, which makes Update hold it in place; InitMoveToRotate sets isPlay, which makes
 * Update step the spiral. Either can run without the other.
 */
#include "animation/avatar-animation/born_ani_behaviour.h"

#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kSecondsPerTick = 0.1f;

}  // namespace

void BornAniBehaviour::PlayAni(const std::string& clip_name, Handle<GameObject> hero) {
  if (!myAnimation) return;
  myAnimation->Play(clip_name);
  m_hero = hero;
  isHas = true;
  if (hero) hero->transform().set_localPosition({});
}

void BornAniBehaviour::InitMoveToRotate(float x, float y, float goTime, float count) {
  duration = goTime * kSecondsPerTick;
  playTime = 0;
  startPos = get_transform()->get_localPosition();
  endPos = {x, y};
  // A restart in mid-spiral keeps the size from before it, not the half-shrunk one.
  if (!isPlay) startScale = get_transform()->get_localScale();
  endAngle = count * 360;
  isPlay = true;
}

void BornAniBehaviour::ReMoveAndSize() {
  isPlay = false;
  if (startScale) get_transform()->set_localScale(*startScale);
}

void BornAniBehaviour::Update() {
  if (isPlay) StepSpiral();
  if (isHas) HoldHero();
}

void BornAniBehaviour::StepSpiral() {
  playTime += Time::get_deltaTime();
  isPlay = playTime < duration;
  // The last step uses exactly 1, which also avoids dividing by a duration of 0.
  const float progress = isPlay ? playTime / duration : 1;
  const Quaternion turn = Quaternion::AngleAxis(endAngle * progress, Vector3::get_back());
  // The arm shortens while it turns: from (10, 0) to (0, 0) with one turn, halfway it is (5, 0)
  // turned by 180 degrees, which is (-5, 0).
  const Vector3 arm = Vector3::Lerp(startPos, endPos, progress) - endPos;
  get_transform()->set_localScale(Vector3::Lerp(*startScale, {}, progress));
  get_transform()->set_position(endPos + turn * arm);
}

void BornAniBehaviour::HoldHero() {
  if (!m_hero) {
    isHas = false;
    DestroyImmediate(get_gameObject());
  } else if (myAnimation && myAnimation->get_isPlaying()) {
    m_hero->transform().set_localPosition({});
  }
}

}  // namespace client
