#pragma once

#include <string>

#include "script-host/behaviours/lua_behaviour.h"

namespace client {

/// Calls a script function later: after some scaled seconds, or in the next frame. Deactivating or
/// destroying its object ends the waits.
class WaitToDo final : public OrvanEngine::ScriptComponent {
 public:
  std::string WaitEndCallBack;  ///< For the scripts' own use.
  Handle<LuaBehaviour> CallBackObj;

  /// These call `func` as a method of the object table of `CallBackObj`. The static form adds the
  /// component to the object if need be, and takes that object's behaviour.
  static void Begin(OrvanEngine::GameObject& object, const std::string& func, float duration);
  void BeginStartCoroutine(const std::string& func, float duration);
  void BeginStartCoroutineFrame(const std::string& func) { BeginStartCoroutine(func, 0); }

  /// The same for a function of a global table, called without arguments.
  static void BeginStatic(OrvanEngine::GameObject& object, const std::string& className,
                          const std::string& func, float duration);
  void BeginStaticStartCoroutine(const std::string& className, const std::string& func,
                                 float duration);
  void BeginStaticStartCoroutineFrame(const std::string& className, const std::string& func) {
    BeginStaticStartCoroutine(className, func, 0);
  }

  void SetCallBaockObj(OrvanEngine::GameObject& object);
  void StopAllEvent() { StopAllCoroutines(); }

 private:
  static WaitToDo& On(OrvanEngine::GameObject& object);

  OrvanEngine::Routine CallMethodAfter(float seconds, std::string func);
};

}  // namespace client
