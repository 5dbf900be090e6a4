#pragma once

#include <vector>

#include "base/any.h"

// Arguments for any described member, made from the descriptions alone.

namespace test {

/// A new object of the class or of a derived one, or a box of the value. A component is on a game
/// object of its own. Null when there is no way to make one.
Any LiveSample(const base::TypeInfo& type);

/// What a well-behaved script might pass.
Any PlausibleValue(const base::Shape& shape);

/// Values of the right kind that a member is unlikely to expect: the ends of a number's range,
/// malformed texts, vectors that are not finite, destroyed objects. Nil is always among them.
std::vector<Any> ExtremeValues(const base::Shape& shape);

}  // namespace test
