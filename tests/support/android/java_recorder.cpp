/*
 * Listens to the Java bridge from construction to destruction and turns each call into text as it
 * comes in, so what waits to be taken is strings, in call order.
 */
#include "support/android/java_recorder.h"

using namespace OrvanEngine;

namespace test {
namespace {

std::string Describe(const JavaCall& call) {
  if (call.method == JavaClassDefinition::kConstructor)
    return fmt::format("new {}", call.class_name);
  std::string arguments;
  for (const JavaValue& argument : call.arguments) {
    arguments += (arguments.empty() ? "" : ", ") + argument.ToString();
  }
  return fmt::format("{}({})", call.method, arguments);
}

}  // namespace

JavaRecorder::JavaRecorder()
    : listener_([this](const JavaCall& call) { calls_.push_back(Describe(call)); }) {
  // The listener holds `this`, so the destructor has to take it off the bridge before the members
  // go.
  JavaRuntime::calling().Add(listener_);
}

JavaRecorder::~JavaRecorder() { JavaRuntime::calling().Remove(listener_); }

}  // namespace test
