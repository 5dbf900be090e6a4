/*
 * Runs small visual components that share no state with one another. LookAtObj, RandomRotation and
 * RoundMove set themselves up in OnEnable, so they begin afresh whenever their object is enabled
 * again; NodeMgr's clock and BlinkSprite's frame carry on instead. BlinkSprite hands the tile
 * scale and blink times to its material in Start only, so later changes to those fields do not
 * reach the shader, though its own stepping follows them.
 */
#include "battle/effects/scene_effects.h"

#include <cmath>

#include "base/log.h"
#include "battle/aiming/aim_angles.h"
#include "platform/engine/math/random.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

// BlinkSprite.

void BlinkSprite::Start() {
  const Handle<Renderer> renderer = get_gameObject()->GetComponent<Renderer>();
  const int count = renderer ? static_cast<int>(renderer->get_sharedMaterials().size()) : 0;
  // A missing renderer counts as having no materials and ends here too; mMaterial then stays null,
  // which keeps Update idle.
  if (materialIndex < 0 || materialIndex >= count) return base::LogError("Wrong Material Index!");
  mMaterial = renderer->get_sharedMaterials()[materialIndex];
  if (!mMaterial) return;
  mMaterial->SetTextureScale("_MainTex", {1 / tiles.x, 1 / tiles.y});
  mMaterial->SetFloat("_TimeOnDuration", blinkOn);
  mMaterial->SetFloat("_TimeOffDuration", blinkOff);
  ShowNext();
}

int BlinkSprite::NextFrame() const {
  const int total = static_cast<int>(tiles.x * tiles.y);
  switch (animType) {
    case AnimType::ConstantFrame:
      // The accessors for the constant, minimum and start frame all use union_a_, so setting one
      // changes the others.
      return union_a_;
    case AnimType::RandomFrame:
      return Random::Range(union_a_, union_b_);
    case AnimType::ForwardFrame:
      return total > 0 ? (mnFrameIndex + 1) % total : 0;
    case AnimType::BackwardFrame:
      // Adding `total` keeps the remainder from going negative: with 8 tiles, frame 0 steps back
      // to 7.
      return total > 0 ? (mnFrameIndex - 1 + total) % total : 0;
  }
  return 0;
}

Vector2 BlinkSprite::OffsetOf(int frame) const {
  const int columns = static_cast<int>(tiles.x);
  if (columns <= 0 || tiles.y <= 0) return {};  // A sheet of no tiles has no frames.
  // Rows count from the top but the offset from the bottom. On a sheet of 4 by 2, frame 5 is
  // column 1 of row 1 and gives (0.25, 0); frame 0 gives (0, 0.5).
  return {static_cast<float>(frame % columns) / columns,
          1 - 1 / tiles.y - static_cast<float>(frame / columns) / tiles.y};
}

void BlinkSprite::ShowNext() {
  if (tiles.x < 1 || tiles.y < 1) return;
  mnFrameIndex = NextFrame();
  mMaterial->SetTextureOffset("_MainTex", OffsetOf(mnFrameIndex));
  wait_ = blinkOn + blinkOff;
}

void BlinkSprite::Update() {
  if (!mMaterial) return;
  wait_ -= Time::get_deltaTime();
  if (wait_ <= 0) ShowNext();
}

// LookAtObj.

void LookAtObj::OnEnable() {
  lookAtObj = nullptr;
  initRot = get_transform()->get_rotation();
}

void LookAtObj::OnDisable() { get_transform()->set_rotation(initRot); }

void LookAtObj::Update() {
  if (!lookAtObj) return;
  const Vector3 way = lookAtObj->get_position() + offset - get_transform()->get_position();
  const Vector2 d(way.x, way.y);
  const float angle = aim::Angle(d, BaseDirect);
  // The sign is chosen by d.y alone, which suits a BaseDirect along the positive x axis.
  get_transform()->set_rotation(Quaternion::Euler(0, 0, d.y < 0 ? -angle : angle));
  Vector3 scale = get_transform()->get_localScale();
  // A mirrored object would face away from the target after the turn, so the mirroring is undone.
  if (scale.x < 0) {
    scale.x = -scale.x;
    get_transform()->set_localScale(scale);
  }
}

// RandomRotation.

void RandomRotation::OnEnable() {
  const auto draw = [](Vector2 range) {
    const float angle = Random::Range(range.x, range.y);
    return angle < 0 ? angle + 360 : angle;
  };
  const Vector3 angles(draw(xRotRandom), draw(yRotRandom), draw(zRotRandom));
  // Starting from no rotation keeps repeated enabling from adding turn upon turn.
  get_transform()->set_localRotation(Quaternion::get_identity());
  get_transform()->Rotate(angles);
  for (const Handle<Transform>& child : ReverseChilds) {
    // This sets the world angles, so it has to follow the parent's turn, which would otherwise
    // carry the children along.
    if (child) child->set_eulerAngles(-angles);
  }
}

// RotateThis.

void RotateThis::Update() {
  get_transform()->Rotate(Vector3(rotationSpeedX, rotationSpeedY, rotationSpeedZ) *
                          Time::get_deltaTime());
}

// RoundMove.

void RoundMove::OnEnable() {
  lerp = 0;
  index = 0;
}

void RoundMove::Update() {
  const int count = static_cast<int>(trans.size());
  if (count < 2) return;
  // Wraps the index after the last leg, and also when the list has become shorter.
  index %= count;
  // A missing waypoint halts the movement without losing progress, since `lerp` has not advanced
  // yet.
  if (!trans[index] || !trans[(index + 1) % count]) return;
  // Both ends are read again each frame, so the path follows waypoints that move.
  fromPos = trans[index]->get_position();
  toPos = trans[(index + 1) % count]->get_position();
  lerp += Time::get_deltaTime() * MoveSpeed;
  nowPos = Vector3::Lerp(fromPos, toPos, std::clamp(lerp, 0.0f, 1.0f));
  if (ShakeA > 0) {
    const float s = ShakeA * std::sin(Time::get_timeSinceLevelLoad() / ShakeL);
    dir = Vector3(toPos.x - fromPos.x, toPos.y - fromPos.y, 0).get_normalized();
    // This is the leg's direction turned by a quarter: a leg along (1, 0) wobbles along (0, s).
    shakeDir = {-dir.y * s, dir.x * s, 0};
    nowPos += shakeDir;
  }
  get_transform()->set_position(nowPos);
  if (lerp >= 1) {
    lerp = 0;
    ++index;
  }
}

// ParticleStopAndPlay.

void ParticleStopAndPlay::Start() { Collect(); }

void ParticleStopAndPlay::Collect() {
  // Stop and Play collect for themselves, so they also work before Start has run. Collecting
  // replaces a list filled by hand; turn AutoCollectChild off to keep one.
  if (!AutoCollectChild || bCollected) return;
  particleList = get_gameObject()->GetComponentsInChildren<ParticleSystem>(true);
  bCollected = true;
}

void ParticleStopAndPlay::Stop() {
  Collect();
  for (const Handle<ParticleSystem>& system : particleList) {
    if (system) system->Stop();
  }
}

void ParticleStopAndPlay::Play() {
  Collect();
  for (const Handle<ParticleSystem>& system : particleList) {
    if (system) system->Play();
  }
}

// AlwaysFaceCamera.

void AlwaysFaceCamera::LateUpdate() {
  if (const Handle<Camera> camera = Camera::get_main()) {
    get_transform()->LookAt(camera->get_transform()->get_position());
  }
}

// NodeMgr.

void NodeMgr::Update() {
  curTime += Time::get_deltaTime();
  for (const Ref<NodeInfo>& info : Nodes) {
    if (!info || !info->node) continue;
    // Hiding is tested first, so a part whose two times pass within one frame is never shown. It
    // also repeats every frame: a part that something else activates after its hideTime is hidden
    // again.
    if (info->hideTime > 0 && curTime > info->hideTime) {
      info->node->SetActive(false);
    } else if (!info->IsHaveShow && curTime > info->showTime) {
      info->node->SetActive(true);
      // Once this is set, a part that something else hides is not shown again.
      info->IsHaveShow = true;
    }
  }
}

}  // namespace client
