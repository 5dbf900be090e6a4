#pragma once

#include <gmock/gmock.h>

#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/scene/script_component.h"
#include "support/log_capture.h"

namespace test {

/// An empty scene on a driven clock. An error line that the test does not take fails it.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;

  /// Moves the clock on and runs a frame, `count` times.
  static void RunFrames(int count = 1, double seconds_each = kFrameSeconds);
  static void RunFor(double seconds);

  /// Runs frames until the condition holds, giving other threads a moment between them.
  /// False when it still does not after `real_seconds`.
  static bool RunUntil(base::FunctionRef<bool()> condition, double real_seconds = 20);

  /// A new object, under a parent if one is given.
  static Handle<OrvanEngine::GameObject> NewObject(
      const std::string& name, Handle<OrvanEngine::GameObject> parent = nullptr);

  LogCapture log;
};

/// Matches a Vector3 within a distance.
testing::Matcher<OrvanEngine::Vector3> IsNear(OrvanEngine::Vector3 expected,
                                              float tolerance = 1e-4f);

}  // namespace test

namespace OrvanEngine {

void PrintTo(const Vector3& v, std::ostream* out);

}  // namespace OrvanEngine
