/*
 * Runs an empty scene on a clock that moves only when a test steps it. RunFor and RunUntil both
 * work through RunFrames, which advances the clock before each frame so that the frame sees the
 * new time.
 */
#include "support/engine/engine_test.h"

#include <chrono>
#include <thread>

#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/time.h"

using namespace OrvanEngine;

namespace test {
namespace {

MATCHER_P2(IsWithin, tolerance, expected, "") {
  return Vector3::Distance(arg, expected) <= tolerance;
}

}  // namespace

EngineTest::EngineTest() {
  Clock::Advance(0);
  Time::Reset();
}

EngineTest::~EngineTest() {
  // Taking the scene down before the log is checked lets errors from the teardown fail the test
  // too.
  FrameLoop::Shutdown();
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void EngineTest::RunFrames(int count, double seconds_each) {
  for (int i = 0; i < count; ++i) {
    Clock::Advance(seconds_each);
    FrameLoop::Step();
  }
}

void EngineTest::RunFor(double seconds) {
  // Rounds to whole frames: 0.1 s gives 6, and 0.008 s, less than half a frame, gives none.
  RunFrames(static_cast<int>(std::round(seconds / kFrameSeconds)));
}

bool EngineTest::RunUntil(base::FunctionRef<bool()> condition, double real_seconds) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(real_seconds);
  // The condition is asked first, so one that already holds costs no frame. The deadline is in
  // real time, however much scene time the frames add.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

Handle<GameObject> EngineTest::NewObject(const std::string& name, Handle<GameObject> parent) {
  const Handle<GameObject> object = GameObject::New(name);
  if (parent) object->transform().SetParent(parent->get_transform(), false);
  return object;
}

testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance) {
  return IsWithin(tolerance, expected);
}

}  // namespace test

// GoogleTest finds this through the namespace of its argument, so it has to be in OrvanEngine.
void OrvanEngine::PrintTo(const Vector3& v, std::ostream* out) {
  *out << FormatComponents({v.x, v.y, v.z}, "");
}
