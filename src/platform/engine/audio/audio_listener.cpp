/*
 * Keeps the enabled listeners in one list in the order they were enabled. The last is the current
 * one; when it is disabled, the one before it takes over.
 */
#include "platform/engine/audio/audio_listener.h"

#include <cmath>
#include <vector>

#include "base/immortal.h"
#include "platform/engine/audio/mix.h"

namespace OrvanEngine {
namespace {

constexpr float kLowestCutoff = 10;

std::vector<AudioListener*>& Running() { return base::Immortal<std::vector<AudioListener*>>(); }

}  // namespace

AudioListener* AudioListener::Current() { return Running().empty() ? nullptr : Running().back(); }

void AudioListener::OnEnable() { Running().push_back(this); }

void AudioListener::OnDisable() { std::erase(Running(), this); }

float AudioLowPassFilter::get_cutoffFrequency() const {
  // A NaN cutoff comes out as kUnfiltered, since fmin returns its other argument.
  return std::fmax(std::fmin(cutoffFrequency_, Mix::kUnfiltered), kLowestCutoff);
}

}  // namespace OrvanEngine
