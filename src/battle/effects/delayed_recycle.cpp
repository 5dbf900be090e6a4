/*
 * Ends objects after a delay: BulletDelayDestroy and DelayPosDestroy idle until StartCoundown,
 * then run their clocks in Update and hand the object to ObjCacheMgr, while DestroyThisTime
 * destroys it outright. Both pooled kinds clear their running flag before recycling, so that a
 * reused object waits for its next StartCoundown.
 */
#include "battle/effects/delayed_recycle.h"

#include "platform/engine/particles/particle_system.h"
#include "platform/engine/scene/time.h"
#include "resources/pool/obj_cache_mgr.h"

namespace client {

using namespace OrvanEngine;

void BulletDelayDestroy::Start() {
  // Update counts DelayTime itself down, so the authored value is kept here for Reset.
  initDelayTime = DelayTime;
  maxDelayTime = RecycleTime;
}

void BulletDelayDestroy::StartCoundown() {
  setActive = false;
  if (DelayTime == 0) StopAndDeactive();
  mIsStartCount = true;
  for (const Handle<GameObject>& part : HideObjList) {
    if (part) part->SetActive(false);
  }
}

void BulletDelayDestroy::StopAndDeactive() {
  // Update calls this every frame once the delay is over; the flag lets only the first call of a
  // countdown through.
  if (std::exchange(setActive, true)) return;
  for (const Handle<ParticleSystem>& system : StopParticles) {
    if (system) system->Stop();
  }
}

void BulletDelayDestroy::Reset() {
  mIsStartCount = false;
  setActive = false;
  DelayTime = initDelayTime;
  maxDelayTime = RecycleTime;
  for (const Handle<GameObject>& part : HideObjList) {
    if (part) part->SetActive(true);
  }
}

void BulletDelayDestroy::Update() {
  if (!mIsStartCount) return;
  const float seconds = Time::get_deltaTime();
  DelayTime -= seconds;
  if (DelayTime <= 0) StopAndDeactive();
  maxDelayTime -= seconds;
  if (maxDelayTime <= 0) {
    Reset();
    ObjCacheMgr::Instance().RecycleGameObject(get_gameObject());
  }
}

void DelayPosDestroy::StartCoundown(Vector2 pos) {
  startRecycle = true;
  coutTime = 0;
  initPos = get_transform()->get_position();
  AimPos = {pos.x, pos.y, initPos.z};
}

void DelayPosDestroy::Update() {
  if (!startRecycle) return;
  coutTime += Time::get_deltaTime();
  // A DelayTime of zero jumps straight to the end instead of dividing by it.
  const float t = DelayTime > 0 ? std::clamp(coutTime / DelayTime, 0.0f, 1.0f) : 1;
  get_transform()->set_position(Vector3::Lerp(initPos, AimPos, t));
  if (coutTime >= DelayTime) {
    startRecycle = false;  // Or, taken from the pool again, it would slide and go at once.
    ObjCacheMgr::Instance().RecycleGameObject(get_gameObject());
  }
}

void DestroyThisTime::Start() { Object::Destroy(get_gameObject(), destroyTime); }

}  // namespace client
