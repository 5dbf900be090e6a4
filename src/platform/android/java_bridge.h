#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/android/java_value.h"

// The client's side of the bridge to the host application's Java classes. Calls are synchronous,
// belong to the main thread, and fail with JavaException. What the Java side has to say later
// arrives as a message to a named scene object.

namespace OrvanEngine {

/// A reference to a Java object; null by default.
class JavaObject {
 public:
  JavaObject() = default;

  /// Constructs one without arguments.
  static JavaObject New(std::string_view class_name);

  /// For the Java side, to hand out an object that was never constructed through the bridge.
  static JavaObject Of(std::string_view class_name);

  explicit operator bool() const { return !class_name_.empty(); }
  const std::string& class_name() const { return class_name_; }

  /// Calls a method, static or not. See JavaValue::As for the types of the result.
  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... args) const {
    return Invoke(method, {JavaValue(args)...}).template As<Result>();
  }

  /// Reads a field, static or not.
  template <class Result>
  Result Get(std::string_view field) const {
    return Read(field).As<Result>();
  }

 private:
  JavaValue Read(std::string_view field) const;
  JavaValue Invoke(std::string_view method, const JavaArguments& arguments) const;

  std::string class_name_;
};

/// A reference to a Java class, for its static members; null by default.
class JavaClass {
 public:
  JavaClass() = default;
  explicit JavaClass(std::string_view name);

  explicit operator bool() const { return static_cast<bool>(statics_); }

  template <class Result = void, class... Args>
  Result CallStatic(std::string_view method, const Args&... args) const {
    return statics_.Call<Result>(method, args...);
  }

  template <class Result>
  Result GetStatic(std::string_view field) const {
    return statics_.Get<Result>(field);
  }

 private:
  JavaObject statics_;
};

/// The class whose static field "currentActivity" is the host activity.
inline constexpr std::string_view kPlayerClass = "com.orvan.player.OrvanPlayer";

/// The value of that field, which may be null.
JavaObject CurrentActivity();

}  // namespace OrvanEngine
