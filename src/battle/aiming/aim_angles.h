#pragma once

#include "platform/engine/math/vector2.h"

namespace client::aim {

/// The unsigned angle between two vectors, in degrees; 0 when either is (nearly) zero.
float Angle(OrvanEngine::Vector2 a, OrvanEngine::Vector2 b);

/// The angle of `v` counted from the x axis, counter-clockwise positive, in (-180, 180]. The
/// reference is +x or -x; a zero vector gives 0 for +x and 180 for -x.
float PolarAngle(OrvanEngine::Vector2 v, OrvanEngine::Vector2 reference);

/// `v` turned counter-clockwise by so many degrees.
OrvanEngine::Vector2 Rotated(OrvanEngine::Vector2 v, float degrees);

/// Within the squared tolerance of the engine's vector equality.
bool IsAtRest(OrvanEngine::Vector2 stick);

}  // namespace client::aim
