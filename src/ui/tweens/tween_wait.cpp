/*
 * Runs a callback after a delay, in a coroutine on a component that waits on the same object
 * share.
 */
#include "ui/tweens/tween_wait.h"

namespace client {

using namespace OrvanEngine;

Handle<TweenWait> TweenWait::Begin(GameObject& go, Delegate<void()> callback, float duration) {
  // Of two waits of 1 and 3 seconds begun together, the first one calls back and ends the second.
  const Handle<TweenWait> wait = go.GetOrAddComponent<TweenWait>();
  wait->BeginStartCoroutine(std::move(callback), duration);
  return wait;
}

void TweenWait::BeginStartCoroutine(Delegate<void()> callback, float duration) {
  StartCoroutine(Wait(std::move(callback), duration));
}

Routine TweenWait::Wait(Delegate<void()> callback, float duration) {
  co_await WaitForSeconds{duration};
  if (callback) callback();
  Destroy(this);
}

}  // namespace client
