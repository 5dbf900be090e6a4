#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/engine/scene/async_operation.h"

// A routine is a C++ coroutine that the frame loop steps, after Update:
//
//   Routine Blink(float seconds) {     // Take parameters by value: they outlive the call.
//     co_await WaitForNextFrame{};
//     co_await WaitForSeconds{seconds};
//     co_await request;                // Any Ref to an AsyncOperation, a Coroutine included.
//   }
//   ...
//   StartCoroutine(Blink(0.5f));

namespace OrvanEngine {

struct WaitForNextFrame {};

/// Scaled seconds, and at least until the next frame.
struct WaitForSeconds {
  float seconds;
};

/// Until this frame has been drawn.
struct WaitForEndOfFrame {};

/// A routine that has not started. It is good for ScriptComponent::StartCoroutine only.
class [[nodiscard]] Routine {
 public:
  /// What a suspended routine waits for. It goes on once all of this holds.
  struct Wait {
    bool at_end_of_frame = false;
    int frame = 0;
    double time = 0;
    Ref<AsyncOperation> operation;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(WaitForNextFrame);
    std::suspend_always await_transform(WaitForSeconds delay);
    std::suspend_always await_transform(WaitForEndOfFrame);
    std::suspend_always await_transform(Ref<AsyncOperation> operation);

    Wait wait;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() { Discard(); }

 private:
  friend class Coroutine;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame_(frame) {}
  void Discard() {
    if (frame_) std::exchange(frame_, nullptr).destroy();
  }

  Frame frame_;
};

/// A started routine. It is done once it has returned, failed or been stopped.
class Coroutine final : public AsyncOperation {
 public:
  bool get_isDone() const override { return done_; }

  SK_HOST_SECTION;

  /// `owner` is named when the routine fails.
  Coroutine(Routine routine, Handle<HostObject> owner)
      : routine_(std::move(routine)), owner_(owner) {}

  /// Takes the first step, and leaves the others to the frame loop.
  void Begin();

  /// Destroys the routine's locals: at once or, from inside the routine, at its next wait.
  void Stop();

  /// The frame loop's two passes over the routines that wait.
  static void ResumeAll(bool at_end_of_frame);

 private:
  bool IsDue(bool at_end_of_frame) const;
  void Resume();

  Routine routine_;
  Handle<HostObject> owner_;
  bool done_ = false;
  bool executing_ = false;
};

}  // namespace OrvanEngine
