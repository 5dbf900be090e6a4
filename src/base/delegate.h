#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "base/error.h"
#include "base/ref.h"

template <class Signature>
class Delegate;

/// A callback that can be compared, so that it can be taken out of an Event again.
///
/// Delegates are equal when they are copies of each other, or name the same method of the same
/// object. Calling an empty one throws.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <std::invocable<Args...> Function>
  Delegate(Function function) : body_(MakeRef<FunctionBody<Function>>(std::move(function))) {}

  /// Does not keep the object alive: once that is destroyed, the delegate tests false.
  template <std::derived_from<HostObject> T, class Method>
  Delegate(T* object, Method method) : body_(MakeRef<MethodBody<T, Method>>(object, method)) {}

  explicit operator bool() const { return body_ && body_->IsAlive(); }

  bool operator==(const Delegate& other) const {
    return body_ == other.body_ || (body_ && other.body_ && body_->HasSameTarget(*other.body_));
  }

  Result operator()(Args... args) const {
    const Ref<Body> body = body_;  // The callee may replace this delegate.
    return body->Call(std::forward<Args>(args)...);
  }

  /// The object that stands for the delegate in an Any, and the way back.
  Ref<HostObject> ToObject() const { return body_; }
  static Delegate FromObject(HostObject* object) {
    Delegate delegate;
    delegate.body_ = dynamic_cast<Body*>(object);
    if (object && !delegate.body_) base::Fail("Expected a handler, but got {}", object->TypeName());
    return delegate;
  }

 private:
  struct Body : HostObject {
    virtual Result Call(Args... args) = 0;
    virtual bool IsAlive() const { return true; }
    virtual bool HasSameTarget(const Body&) const { return false; }
  };

  template <class Function>
  struct FunctionBody final : Body {
    explicit FunctionBody(Function f) : function(std::move(f)) {}

    Result Call(Args... args) override {
      return static_cast<Result>(function(std::forward<Args>(args)...));
    }
    bool HasSameTarget(const Body& body) const override {
      if constexpr (std::is_pointer_v<Function>) {
        const auto* other = dynamic_cast<const FunctionBody*>(&body);
        return other && other->function == function;
      }
      return false;
    }

    Function function;
  };

  template <class T, class Method>
  struct MethodBody final : Body {
    MethodBody(T* o, Method m) : object(o), method(m) {}

    Result Call(Args... args) override {
      const Ref<T> alive = object;
      return static_cast<Result>(((*alive).*method)(std::forward<Args>(args)...));
    }
    bool IsAlive() const override { return static_cast<bool>(object); }
    bool HasSameTarget(const Body& body) const override {
      const auto* other = dynamic_cast<const MethodBody*>(&body);
      return other && other->object.id() == object.id() && other->method == method;
    }

    Handle<T> object;
    Method method;
  };

  Ref<Body> body_;
};
