#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/android/java_runtime.h"

namespace test {

/// Collects the calls across the Java bridge for as long as it lives. To script an answer or a
/// failure, define the method again: JavaRuntime::Define(class_name).Answer(...) or .Refuse(...).
class JavaRecorder {
 public:
  JavaRecorder();
  ~JavaRecorder();
  JavaRecorder(const JavaRecorder&) = delete;
  JavaRecorder& operator=(const JavaRecorder&) = delete;

  /// Hands over the calls since it was last asked, each written as `method("text", 7, true)`.
  /// A construction is `new full.class.Name`.
  std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

 private:
  std::vector<std::string> calls_;
  Delegate<void(const OrvanEngine::JavaCall&)> listener_;
};

}  // namespace test
