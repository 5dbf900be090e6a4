/*
 * Starts coroutines that wait for some scaled seconds and then call a script function by name. The
 * static entry points first find or add the component on the object, which then runs the
 * coroutine.
 */
#include "script-host/timers/wait_to_do.h"

namespace client {

using namespace OrvanEngine;

namespace {

// The names are taken by value, since the coroutine resumes after the caller's strings may have
// gone.
Routine CallStaticAfter(float seconds, std::string class_name, std::string func) {
  co_await WaitForSeconds{seconds};
  LuaRef::Global(class_name).CallStatic(func);
}

}  // namespace

void WaitToDo::Begin(GameObject& object, const std::string& func, float duration) {
  On(object).BeginStartCoroutine(func, duration);
}

void WaitToDo::BeginStartCoroutine(const std::string& func, float duration) {
  StartCoroutine(CallMethodAfter(duration, func));
}

void WaitToDo::BeginStatic(GameObject& object, const std::string& className,
                           const std::string& func, float duration) {
  On(object).BeginStaticStartCoroutine(className, func, duration);
}

void WaitToDo::BeginStaticStartCoroutine(const std::string& className, const std::string& func,
                                         float duration) {
  StartCoroutine(CallStaticAfter(duration, className, func));
}

void WaitToDo::SetCallBaockObj(GameObject& object) {
  CallBackObj = object.GetComponent<LuaBehaviour>();
}

WaitToDo& WaitToDo::On(GameObject& object) {
  WaitToDo& waiter = *object.GetOrAddComponent<WaitToDo>();
  waiter.SetCallBaockObj(object);
  return waiter;
}

Routine WaitToDo::CallMethodAfter(float seconds, std::string func) {
  co_await WaitForSeconds{seconds};
  // The target is read after the wait, so the behaviour set last receives the call; without one
  // the call is dropped.
  if (CallBackObj) CallBackObj->Object_ref().CallMethod(func);
}

}  // namespace client
