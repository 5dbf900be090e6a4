#include "platform/engine/audio/backend/voice.h"

#include <algorithm>
#include <cmath>

#include <AL/al.h>
#include <AL/efx.h>

#include "platform/engine/audio/backend/sound_device.h"

namespace OrvanEngine {
namespace {

// A stream is read four seconds ahead, to play on through the hitch of a scene load.
constexpr int kChunksPerSecond = 4;
constexpr int kChunkCount = 16;

// So that starting one does not decode all of that in one frame.
constexpr int kChunksPerUpdate = 2;

// What a whole sound's buffer first takes room for: a second of stereo at 48 kHz.
constexpr std::size_t kFirstBufferSamples = 2 * 48000;

void Upload(ALuint buffer, const SampleStream& format, std::span<const std::int16_t> samples) {
  alBufferData(buffer, format.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               samples.data(), static_cast<ALsizei>(samples.size_bytes()), format.rate());
}

}  // namespace

// The room grows with what is decoded, so that a file that holds less than it claims gets no more
// than it holds.
SoundBuffer::SoundBuffer(SampleStream& stream, int frames) : device_(SoundDevice::Get()) {
  const std::size_t most = std::max(frames, 0) * std::size_t(stream.channels());
  std::vector<std::int16_t> samples(std::min(most, kFirstBufferSamples));
  std::size_t done = 0;
  while (done < most) {
    if (done == samples.size()) samples.resize(std::min(most, 2 * samples.size()));
    const std::size_t read = stream.Read(std::span(samples).subspan(done));
    if (read == 0) break;
    done += read;
  }
  samples.resize(done);
  alGenBuffers(1, &name_);
  Upload(name_, stream, samples);
}

SoundBuffer::~SoundBuffer() {
  if (!is_lost()) alDeleteBuffers(1, &name_);
}

std::unique_ptr<Voice> Voice::Open() {
  std::weak_ptr<SoundDevice> device = SoundDevice::Get();
  ALuint source = 0;
  if (!device.expired()) alGenSources(1, &source);
  return source ? std::make_unique<Voice>(std::move(device), source) : nullptr;
}

Voice::Voice(std::weak_ptr<SoundDevice> device, unsigned source)
    : device_(std::move(device)), source_(source) {}

Voice::~Voice() {
  if (device_.expired()) return;
  alDeleteSources(1, &source_);
  alDeleteBuffers(static_cast<ALsizei>(chunks_.size()), chunks_.data());
}

void Voice::Attach(std::shared_ptr<SoundBuffer> buffer) {
  buffer_ = std::move(buffer);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_->name()));
}

void Voice::Attach(std::unique_ptr<SampleStream> stream) {
  stream_ = std::move(stream);
  samples_.resize((stream_->rate() / kChunksPerSecond + 1) * stream_->channels());
  chunks_.resize(kChunkCount);
  alGenBuffers(kChunkCount, chunks_.data());
  idle_chunks_ = chunks_;
}

void Voice::Update(const Mix& mix) {
  const std::shared_ptr<SoundDevice> device = device_.lock();
  if (!device) return;
  if (mix != applied_) Apply(mix, *device);

  const int state = Query(AL_SOURCE_STATE);
  if (stream_) Refill(mix.loop);
  if (mix.paused) {
    if (state == AL_PLAYING) alSourcePause(source_);
  } else if (state == AL_STOPPED) {
    // A buffer has ended; a stream may only have run dry.
    if (stream_ && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
  } else if (state != AL_PLAYING) {
    alSourcePlay(source_);
  }
}

void Voice::Apply(const Mix& mix, SoundDevice& device) {
  applied_ = mix;
  alSourcef(source_, AL_GAIN, mix.gain);
  alSourcef(source_, AL_PITCH, mix.pitch);
  alSourcei(source_, AL_LOOPING, mix.loop && buffer_);
  alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(device.LowPass(mix.cutoff)));
  // The device's listener never moves, and voices stand on a half circle in front of it.
  alSource3f(source_, AL_POSITION, mix.pan, 0, -std::sqrt(1 - mix.pan * mix.pan));
}

void Voice::Refill(bool loop) {
  const int played = Query(AL_BUFFERS_PROCESSED);
  idle_chunks_.resize(idle_chunks_.size() + played);
  if (played > 0) alSourceUnqueueBuffers(source_, played, &*(idle_chunks_.end() - played));

  for (int i = 0; i < kChunksPerUpdate && !idle_chunks_.empty(); ++i) {
    if (!QueueChunk(idle_chunks_.back(), loop)) break;
    idle_chunks_.pop_back();
  }
}

bool Voice::QueueChunk(unsigned chunk, bool loop) {
  std::size_t count = stream_->Read(samples_);
  if (count == 0 && loop) {
    stream_->Rewind();
    count = stream_->Read(samples_);
  }
  if (count == 0) return false;
  Upload(chunk, *stream_, std::span(samples_).first(count));
  alSourceQueueBuffers(source_, 1, &chunk);
  return true;
}

int Voice::Query(int property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

}  // namespace OrvanEngine
