#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/event.h"
#include "base/text.h"
#include "platform/android/java_value.h"

// The far side of the Java bridge where there is no Java: classes that are written in C++.

namespace OrvanEngine {

/// The members of one class. All objects of a class share one state, which its methods capture, so
/// static members and the others are alike. Defining a member again replaces it.
class JavaClassDefinition {
 public:
  /// The method that constructs. Every class starts with one that has nothing to do.
  static constexpr std::string_view kConstructor = "<init>";

  explicit JavaClassDefinition(std::string name);

  const std::string& name() const { return name_; }

  /// The function's parameters are the method's, of the types that JavaValue::As gives. Whatever
  /// it throws reaches the caller as a JavaException.
  template <class Function>
  JavaClassDefinition& Method(std::string_view name, Function function) {
    return SetBody(name, Adapt(std::function(std::move(function))));
  }

  /// A method that gives this answer whatever its arguments are.
  JavaClassDefinition& Answer(std::string_view method, JavaValue answer);

  /// Methods that take anything, and have nothing to do on a desktop.
  JavaClassDefinition& Accept(std::initializer_list<std::string_view> methods);

  /// A method that fails with this message.
  JavaClassDefinition& Refuse(std::string_view method, std::string message);

  JavaClassDefinition& Field(std::string_view name, JavaValue value);

  JavaValue Invoke(std::string_view method, const JavaArguments& arguments) const;
  JavaValue Read(std::string_view field) const;

 private:
  using Body = std::function<JavaValue(const JavaArguments&)>;

  template <class Result, class... Params>
  static Body Adapt(std::function<Result(Params...)> function) {
    return [function = std::move(function)](const JavaArguments& arguments) {
      if (arguments.size() != sizeof...(Params)) base::Fail("wrong number of arguments");
      return Apply(function, arguments, std::index_sequence_for<Params...>());
    };
  }

  template <class Result, class... Params, std::size_t... kIndex>
  static JavaValue Apply(const std::function<Result(Params...)>& function,
                         [[maybe_unused]] const JavaArguments& arguments,
                         std::index_sequence<kIndex...>) {
    if constexpr (std::is_void_v<Result>) {
      function(arguments[kIndex].template As<std::decay_t<Params>>()...);
      return {};
    } else {
      return function(arguments[kIndex].template As<std::decay_t<Params>>()...);
    }
  }

  JavaClassDefinition& SetBody(std::string_view method, Body body);

  std::string name_;
  base::TextMap<Body> methods_;
  base::TextMap<JavaValue> fields_;
};

/// One call across the bridge, for the time that it is announced.
struct JavaCall {
  std::string_view class_name;
  std::string_view method;
  const JavaArguments& arguments;
};

/// The classes that the bridge can reach. Main thread only.
class JavaRuntime {
 public:
  /// The class of that name, to add members to. It is made when it is new.
  static JavaClassDefinition& Define(std::string_view class_name);

  /// Throws JavaException when there is none.
  static const JavaClassDefinition& Find(std::string_view class_name);

  static void Undefine(std::string_view class_name);
  static void UndefineAll();

  /// Raised before each call.
  static Event<const JavaCall&>& calling();
};

}  // namespace OrvanEngine
