#pragma once

#include "cursor.h"
#include "model.h"

namespace typegen {

/// Adds the constructors, fields and methods of a class to its description, in declaration order.
/// `owner` is the C++ name to reach them by: for a generic base, that of the instance.
void ReadMembers(CXCursor body, const std::string& owner, bool with_constructors, Type& type);

}  // namespace typegen
