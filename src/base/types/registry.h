#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/types/type_info.h"

namespace base {

/// Adds one folder's generated descriptions to the registry while the program starts.
class TypeModule {
 public:
  explicit TypeModule(std::span<const TypeInfo> types);
};

/// Every described type of the program, in no promised order.
const std::vector<const TypeInfo*>& AllTypes();

/// The type of that full name or, failing that, of that short name. Null when there is none.
/// Among types of one short name, one that is not nested wins.
const TypeInfo* FindType(std::string_view name);

/// The object's class, or the nearest base that is described. HostObject::type remembers it.
const TypeInfo& FindTypeOf(const HostObject& object);

}  // namespace base
