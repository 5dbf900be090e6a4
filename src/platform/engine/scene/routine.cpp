/*
 * Steps coroutines from the frame loop. Each co_await records its conditions in the promise's wait
 * and suspends; ResumeAll later checks them through IsDue and resumes what is due. Begin runs the
 * first step and adds only unfinished routines to the shared waiting list, which ResumeAll prunes
 * after its pass.
 */
#include "platform/engine/scene/routine.h"

#include <vector>

#include "base/guarded.h"
#include "base/immortal.h"
#include "platform/engine/scene/time.h"

namespace OrvanEngine {
namespace {

/// In the order in which they began.
struct Waiting : std::vector<Ref<Coroutine>> {};

}  // namespace

std::suspend_always Routine::promise_type::await_transform(WaitForNextFrame) {
  wait = {.frame = Time::get_frameCount() + 1};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds delay) {
  wait = {.frame = Time::get_frameCount() + 1, .time = Time::After(delay.seconds)};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
  wait = {.at_end_of_frame = true};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Ref<AsyncOperation> operation) {
  wait = {.operation = std::move(operation)};
  return {};
}

void Coroutine::Begin() {
  Resume();
  if (!done_) base::Immortal<Waiting>().emplace_back(this);
}

void Coroutine::Stop() {
  done_ = true;
  // A frame that is running must not be destroyed, so here only done_ is set, and Resume calls
  // Stop again once the routine has suspended.
  if (!executing_) routine_.Discard();
}

void Coroutine::ResumeAll(bool at_end_of_frame) {
  Waiting& waiting = base::Immortal<Waiting>();
  // A resumed routine may begin others, which grows the list. Indexing survives the reallocation,
  // and the fixed count leaves the newcomers for a later pass.
  for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {
    if (waiting[i]->IsDue(at_end_of_frame)) waiting[i]->Resume();
  }
  std::erase_if(waiting, [](const Ref<Coroutine>& coroutine) { return coroutine->done_; });
}

bool Coroutine::IsDue(bool at_end_of_frame) const {
  if (done_) return false;
  const Routine::Wait& wait = routine_.frame_.promise().wait;
  return wait.at_end_of_frame == at_end_of_frame && Time::get_frameCount() >= wait.frame &&
         Time::HasReached(wait.time) && (!wait.operation || wait.operation->get_isDone());
}

void Coroutine::Resume() {
  const HostObject* const owner = owner_.untyped();
  executing_ = true;
  routine_.frame_.resume();
  executing_ = false;

  if (const std::exception_ptr failure = routine_.frame_.promise().failure) {
    base::Guarded(owner, [&] { std::rethrow_exception(failure); });
  }
  if (done_ || routine_.frame_.done()) Stop();
}

}  // namespace OrvanEngine
