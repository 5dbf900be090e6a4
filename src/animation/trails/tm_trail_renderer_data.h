#pragma once

#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/particles/particle_settings.h"
#include "platform/engine/render/material.h"

namespace client {

/// How a trail looks; authored with its component.
struct SK_VALUE TMTrailRendererData {
  Ref<OrvanEngine::Material> TrailMaterial;
  float Lifetime = 1;                        ///< Seconds that a point lives.
  OrvanEngine::AnimationCurve SizeOverLife;  ///< Half the width, over the life 0..1.
  OrvanEngine::Gradient ColorOverLife;       ///< The colour over the same.
  float MaterialTileLength = 0;  ///< World length of one repeat; 0 or less stretches the texture.
  bool StretchToFit = false;     ///< Width and colour by place in the trail rather than by age.
  bool UseForwardOverride = false;  ///< Face ForwardOverride rather than the camera.
  OrvanEngine::Vector3 ForwardOverride;
  bool ForwardOverideRelative = false;  ///< ForwardOverride is in the object's space.
};

}  // namespace client
