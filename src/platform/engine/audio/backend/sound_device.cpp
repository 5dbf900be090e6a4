#include "platform/engine/audio/backend/sound_device.h"

#include <algorithm>
#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "base/error.h"
#include "base/log.h"
#include "platform/engine/audio/mix.h"

namespace OrvanEngine {
namespace {

constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      AudioOutput::kLoopbackRate,
                                      0};

// Every voice may be mono or stereo; the device's default allows only one of the latter.
constexpr ALCint kSpeakerFormat[] = {ALC_MONO_SOURCES, 192, ALC_STEREO_SOURCES, 64, 0};

struct Output {
  AudioOutput::Kind kind = AudioOutput::Kind::kSilent;
  std::shared_ptr<SoundDevice> device;
};

// Not immortal: the device's mixing thread has to be stopped at exit.
Output& TheOutput() {
  static Output output;
  return output;
}

}  // namespace

void AudioOutput::Select(Kind kind) { TheOutput() = {kind}; }

void AudioOutput::Render(std::span<float> samples) {
  std::ranges::fill(samples, 0.f);
  const Output& output = TheOutput();
  if (output.kind == Kind::kLoopback && output.device) output.device->Render(samples);
}

std::weak_ptr<SoundDevice> SoundDevice::Get() {
  Output& output = TheOutput();
  if (!output.device && output.kind != AudioOutput::Kind::kSilent) {
    try {
      output.device = std::make_shared<SoundDevice>(output.kind);
    } catch (const base::Error& error) {
      base::LogWarning("{}; running without sound", error.what());
      output.kind = AudioOutput::Kind::kSilent;
    }
  }
  return output.device;
}

SoundDevice::SoundDevice(AudioOutput::Kind kind) {
  const bool loopback = kind == AudioOutput::Kind::kLoopback;
  device_ = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (!device_) base::Fail("There is no sound device");
  context_ = alcCreateContext(device_, loopback ? kLoopbackFormat : kSpeakerFormat);
  if (!context_) {
    alcCloseDevice(device_);
    base::Fail("The sound device does not start");
  }
  alcMakeContextCurrent(context_);
  alDistanceModel(AL_NONE);  // Distance is already in a voice's gain.
  alGenFilters(1, &filter_);
  alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

SoundDevice::~SoundDevice() {
  alDeleteFilters(1, &filter_);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

// The device's filter has no cutoff to set, only its gain at one frequency. It gets the gain that a
// second-order low-pass has there.
unsigned SoundDevice::LowPass(float cutoff) {
  constexpr float kReferenceFrequency = 5000;
  if (cutoff >= Mix::kUnfiltered) return AL_FILTER_NULL;
  const float gain = 1 / std::sqrt(1 + std::pow(kReferenceFrequency / cutoff, 4.f));
  alFilterf(filter_, AL_LOWPASS_GAINHF, gain);
  return filter_;
}

void SoundDevice::Render(std::span<float> samples) {
  alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace OrvanEngine
