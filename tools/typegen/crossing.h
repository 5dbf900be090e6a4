#pragma once

#include "cursor.h"

namespace typegen {

/// How far a C++ type gets.
enum class Crossing {
  kNone,       ///< Members that use it are left out.
  kCallsOnly,  ///< As a parameter or a result, but not as a field.
  kScripts,    ///< As a field too, but templates cannot author it.
  kFull,
};

/// Throws HeaderError, blaming `member`, for a class that is only declared: whether that could
/// cross is unknown, and a member must not vanish from the scripts over a missing include.
Crossing CrossingOf(CXType type, CXCursor member);

/// Whether the result and all parameters of a function cross.
bool CanCross(CXCursor function);

}  // namespace typegen
