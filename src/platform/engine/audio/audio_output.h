#pragma once

#include <span>

#include "base/types/annotations.h"

namespace OrvanEngine {

/// Where the sound goes. Sources keep time by the Clock, so the game behaves alike with any output.
class AudioOutput {
 public:
  enum class SK_HOST_ONLY Kind {
    kSilent,    ///< As at start.
    kSpeakers,  ///< Without a sound device this logs one warning, and is silent.
    kLoopback,  ///< Mixed only on demand, by Render.
  };

  static constexpr int kLoopbackRate = 44100;

  /// The device opens when the first sound plays. Sounds that are under way fall silent.
  static void Select(Kind kind);

  /// Mixes the loopback's next frames, left and right in turn. Other outputs give zeros.
  static void Render(std::span<float> samples);
};

}  // namespace OrvanEngine
