#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace OrvanEngine {

class JavaObject;

/// Every failure on the Java side or on the way there: a missing class or method, a value of the
/// wrong type, a null reference, an exception within a method.
class JavaException : public base::Error {
 public:
  using Error::Error;
};

/// A java.lang.String that may be null.
using JavaString = std::optional<std::string>;

/// An argument or a result of a Java call: null, a boolean, an int, a long, a string, a byte array
/// or an object.
class JavaValue {
 public:
  JavaValue() = default;
  JavaValue(std::nullptr_t) {}
  JavaValue(bool value) : value_(value) {}
  JavaValue(std::int32_t value) : value_(value) {}
  JavaValue(std::int64_t value) : value_(value) {}
  JavaValue(std::string text) : value_(std::move(text)) {}
  JavaValue(std::string_view text) : JavaValue(std::string(text)) {}
  JavaValue(const char* text) : JavaValue(std::string(text)) {}
  JavaValue(const JavaString& text) : JavaValue(text ? JavaValue(*text) : JavaValue()) {}
  JavaValue(base::Bytes bytes) : value_(std::move(bytes)) {}
  JavaValue(const JavaObject& object);

  bool is_null() const { return value_.index() == 0; }

  /// Throws JavaException for a value of another type. Null is an absent JavaString, an empty
  /// std::string or a null JavaObject.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, JavaValue>) {
      return *this;
    } else if constexpr (std::is_same_v<T, JavaString> || std::is_same_v<T, std::string>) {
      return is_null() ? T() : T(Get<std::string>());
    } else if constexpr (std::is_same_v<T, JavaObject>) {
      return is_null() ? T() : T::Of(Get<Instance>().class_name);
    } else if constexpr (!std::is_void_v<T>) {
      return Get<T>();
    }
  }

  /// As it would be written in a call: 7, true, "text", null, byte[3], or an object's class.
  std::string ToString() const;

 private:
  struct Instance {
    std::string class_name;
  };

  template <class T>
  const T& Get() const {
    const T* const value = std::get_if<T>(&value_);
    if (!value) throw JavaException("java.lang.ClassCastException");
    return *value;
  }

  std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, base::Bytes, Instance>
      value_;
};

using JavaArguments = std::vector<JavaValue>;

}  // namespace OrvanEngine
