#pragma once

#include <string>

#include "base/types/type_info.h"

namespace base {

/// A type as a value that scripts can hold and pass on. There is one object for each type.
class Type final : public HostObject {
 public:
  std::string get_Name() const { return info_.name; }
  std::string get_FullName() const { return info_.full_name; }
  std::string ToString() const override { return get_FullName(); }

  /// The type of a short or full name; empty when there is none.
  static Ref<Type> Find(const std::string& name);

  SK_HOST_SECTION;

  static Ref<Type> Of(const TypeInfo& info);
  const TypeInfo& info() const { return info_; }

 private:
  explicit Type(const TypeInfo& info) : info_(info) {}

  const TypeInfo& info_;
};

}  // namespace base
