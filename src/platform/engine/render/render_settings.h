#pragma once

#include "platform/engine/math/color.h"

namespace OrvanEngine {

/// How fog thickens with distance. Linear, from its start to its end, is the only kind drawn.
enum class FogMode { Linear = 1 };

/// The light and fog that shaders are told of. They hold until they are changed.
class SK_STATIC RenderSettings {
 public:
  static inline Color ambientLight = {0.2f, 0.2f, 0.2f};
  static inline bool fog = false;
  static inline FogMode fogMode = FogMode::Linear;
  static inline Color fogColor = {0.5f, 0.5f, 0.5f};
  static inline float fogStartDistance = 0;  ///< Fog thickens evenly from here to its end.
  static inline float fogEndDistance = 300;
};

enum class BlendWeights { OneBone = 1, TwoBones = 2, FourBones = 4, Unlimited = 255 };

/// How well the game wants to look.
class SK_STATIC QualitySettings {
 public:
  /// 0 shows each frame at once; anything else waits for the display's refresh.
  static inline int vSyncCount = 1;

  /// How many of its bones, the heaviest first, move a vertex. No vertex has more than four.
  static inline BlendWeights blendWeights = BlendWeights::FourBones;

  /// The engine draws alike at every level: it is for the scripts to keep, and to choose effects
  /// by.
  static int GetQualityLevel() { return level_; }
  static void SetQualityLevel(int level) { level_ = level; }

 private:
  static inline int level_ = 0;
};

}  // namespace OrvanEngine
