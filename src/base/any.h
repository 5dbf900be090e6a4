#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/box.h"
#include "base/number.h"

namespace base {

template <class T>
concept Integer = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

template <class T>
concept Text = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;

template <class T>
concept OptionalText = std::is_same_v<T, std::optional<std::string>>;

/// Its `Target` is the `T` of a Handle, Ref or WeakRef.
template <class T>
struct ReferenceTraits {};
template <class T>
struct ReferenceTraits<Handle<T>> {
  using Target = T;
};
template <class T>
struct ReferenceTraits<Ref<T>> {
  using Target = T;
};
template <class T>
struct ReferenceTraits<WeakRef<T>> {
  using Target = T;
};

template <class T>
concept ObjectReference = requires {
  typename ReferenceTraits<T>::Target;
};

/// Delegate and Event, which cross as the object that stands for their function.
template <class T>
concept Callback = requires(const T& callback, HostObject* object) {
  callback.ToObject();
  T::FromObject(object);
};

}  // namespace base

/// A value of any kind that can cross to scripts: what a message carries, and how described members
/// take their arguments. Structs and collections are held in a Box, which copies of the Any share.
class Any {
 public:
  enum class Kind : std::uint8_t {
    kNull,
    kBool,
    kInt32,
    kInt64,
    kFloat,
    kDouble,
    kObject,
    kString
  };

  Any() {}
  Any(std::nullptr_t) {}
  Any(const char* text) : Any(std::string(text)) {}
  Any(const Any& other);
  Any(Any&& other) noexcept { TakeFrom(other); }
  ~Any() { Clear(); }

  /// Enumerations and integers of up to 32 bits become kInt32. An empty or destroyed reference and
  /// an absent text become null.
  template <class T>
  Any(T value) {
    if constexpr (std::is_same_v<T, bool>) {
      SetInteger(Kind::kBool, value);
    } else if constexpr (base::Integer<T> && sizeof(T) < 8) {
      SetInteger(Kind::kInt32, static_cast<std::int32_t>(value));
    } else if constexpr (base::Integer<T>) {
      SetInteger(Kind::kInt64, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      kind_ = std::is_same_v<T, float> ? Kind::kFloat : Kind::kDouble;
      real_ = value;
    } else if constexpr (base::Text<T>) {
      SetText(std::string(std::move(value)));
    } else if constexpr (base::OptionalText<T>) {
      if (value) SetText(std::move(*value));
    } else if constexpr (std::is_pointer_v<T>) {
      SetObject(const_cast<HostObject*>(static_cast<const HostObject*>(value)));
    } else if constexpr (base::ObjectReference<T>) {
      SetObject(value.untyped());
    } else if constexpr (base::Callback<T>) {
      SetObject(value.ToObject().get());
    } else {
      object_ = new base::Boxed<T>(std::move(value));
      kind_ = Kind::kObject;
    }
  }

  Any& operator=(Any other) noexcept {
    Clear();
    TakeFrom(other);
    return *this;
  }

  Kind kind() const { return kind_; }
  bool is_null() const { return kind_ == Kind::kNull; }

  /// The object or box held, which may have been destroyed since. Null for the other kinds.
  HostObject* object() const { return kind_ == Kind::kObject ? object_ : nullptr; }

  /// The boxed `T`, or null when this holds anything else.
  template <class T>
  T* Unbox() const {
    return base::Unbox<T>(object());
  }

  /// Whether this is a box of an equal struct.
  template <class T>
  bool Holds(const T& value) const {
    const T* const held = Unbox<T>();
    return held && *held == value;
  }

  /// The value as a `T`; throws when it is of another kind. Numbers convert among themselves.
  /// Null reads as false, 0, or an empty text, reference or collection, but never as a struct.
  /// A destroyed object reads as an empty reference.
  template <class T>
  decltype(auto) As() const {
    if constexpr (std::is_same_v<T, Any>) {
      return *this;
    } else if constexpr (std::is_same_v<T, bool>) {
      return ToBool();
    } else if constexpr (base::Integer<T>) {
      return static_cast<T>(kind_ == Kind::kInt32 ? integer_ : ToInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(kind_ == Kind::kDouble || kind_ == Kind::kFloat ? real_ : ToReal());
    } else if constexpr (base::Text<T>) {
      return ToText();
    } else if constexpr (base::OptionalText<T>) {
      return is_null() ? T() : T(ToText());
    } else if constexpr (base::ObjectReference<T>) {
      return T::Unchecked(ToObject(base::TypeOf<typename base::ReferenceTraits<T>::Target>()));
    } else if constexpr (base::Callback<T>) {
      return T::FromObject(ToObject(base::TypeOf<HostObject>()));
    } else if constexpr (std::is_base_of_v<HostObject, T>) {
      HostObject* const live = ToObject(base::TypeOf<T>());
      if (!live) base::FailEmptyReference();
      return static_cast<T&>(*live);
    } else {
      return ToValue<T>();
    }
  }

  /// Same kind, and same value or same object.
  bool operator==(const Any& other) const;

  /// The empty text for null.
  std::string ToString() const;

 private:
  void SetInteger(Kind kind, std::int64_t value) {
    kind_ = kind;
    integer_ = value;
  }
  void SetText(std::string text) {
    std::construct_at(&text_, std::move(text));
    kind_ = Kind::kString;
  }
  void SetObject(HostObject* object) {
    if (!object) return;
    object->AddReference();
    object_ = object;
    kind_ = Kind::kObject;
  }
  void Clear() {
    if (kind_ >= Kind::kObject) ReleaseOwned();
  }
  void ReleaseOwned();
  void TakeFrom(Any& other);

  bool ToBool() const;
  std::int64_t ToInteger() const;
  double ToReal() const;
  const std::string& ToText() const;
  HostObject* ToObject(const base::TypeInfo* wanted) const;

  template <class T>
  const T& ToValue() const {
    if (const T* value = Unbox<T>()) return *value;
    if constexpr (requires(T collection) { collection.size(); }) {
      static const T kEmpty{};
      if (is_null()) return kEmpty;
    }
    FailKind(base::TypeOf<T>() ? base::TypeOf<T>()->name : "a collection");
  }

  [[noreturn]] void FailKind(std::string_view wanted) const;

  Kind kind_ = Kind::kNull;
  union {
    std::int64_t integer_ = 0;
    double real_;
    HostObject* object_;
    std::string text_;
  };
};
