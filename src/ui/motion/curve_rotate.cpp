/*
 * Turns the object about its local z in a coroutine that Play starts after setting both ends. Each
 * frame adds to the elapsed time, and the curve maps that time to a blend between the ends.
 */
#include "ui/motion/curve_rotate.h"

#include "platform/engine/scene/time.h"
#include "script-host/vm/lua_ref.h"

namespace client {

using namespace OrvanEngine;

namespace {

float FifthPower(float value) { return value * value * value * value * value; }

}  // namespace

void CurveRotate::Play(float targetZpos, int circle) {
  // Play(90, 3) turns from 1080 down to -90 degrees, which is three and a quarter turns.
  from = static_cast<float>(circle) * 360;
  to = -targetZpos;
  StartCoroutine(Spin());
}

float CurveRotate::easeInQuint(float start, float end, float value) const {
  return (end - start) * FifthPower(value) + start;
}

float CurveRotate::easeOutQuint(float start, float end, float value) const {
  // The shifted power climbs from -1 to 0, so the way is fast first: a value of 0.5 already gives
  // 0.96875 of it.
  return (end - start) * (FifthPower(value - 1) + 1) + start;
}

Routine CurveRotate::Spin() {
  // Set before the loop, so the wheel stands at its start angle even if no time is left to spin.
  SetAngle(from);
  while (time < totalTime) {
    time += Time::get_deltaTime();
    SetAngle(Mathf::Lerp(from, to, curve.Evaluate(time)));
    co_await WaitForNextFrame{};
  }
  LuaRef::Global("KZSoloPveMgr").CallStatic("OnLuckDrawFinish");
}

void CurveRotate::SetAngle(float z) {
  const Vector3 angles = get_transform()->get_localEulerAngles();
  get_transform()->set_localEulerAngles({angles.x, angles.y, z});
}

}  // namespace client
