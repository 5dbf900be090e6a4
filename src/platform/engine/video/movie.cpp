/*
 * Runs a decoder by a position that the movie counts for itself. Update adds the Clock time that
 * passed while playing, passes the pause on to the voice, then moves the decoder to the picture
 * that is due and copies it into the texture. Progress and end follow from the position, not from
 * the sound.
 */
#include "platform/engine/video/movie.h"

#include "base/log.h"
#include "platform/engine/audio/backend/voice.h"
#include "platform/engine/scene/clock.h"
#include "platform/engine/video/backend/movie_decoder.h"

namespace OrvanEngine {
namespace {

/// After a hitch the pictures catch up over several frames, instead of making another hitch.
constexpr int kMaxPicturesPerUpdate = 8;

}  // namespace

std::unique_ptr<Movie> Movie::Open(const MovieSource& source) {
  try {
    return std::make_unique<Movie>(MovieDecoder::Open(source));
  } catch (const std::runtime_error& error) {
    base::LogError("Cannot play the movie {}: {}", source.path, error.what());
    return nullptr;
  }
}

Movie::Movie(std::unique_ptr<MovieDecoder> decoder)
    : decoder_(std::move(decoder)),
      texture_(MakeRef<Texture2D>(decoder_->width(), decoder_->height())) {
  texture_->set_wrapMode(TextureWrapMode::Clamp);
  if (std::unique_ptr<SampleStream> sound = decoder_->OpenSound()) {
    // Without a voice the movie plays on in silence.
    voice_ = Voice::Open();
    if (voice_) voice_->Attach(std::move(sound));
  }
}

Movie::~Movie() = default;

void Movie::Update(bool paused) {
  const double now = Clock::Now();
  // The time since the last Update belongs to the state set then, so the old paused_ decides. It
  // starts out true, which keeps the first call from adding the whole Clock reading.
  if (!paused_) position_ += now - updated_at_;
  updated_at_ = now;
  paused_ = paused;
  if (voice_) voice_->Update({.paused = paused});
  ShowDuePicture();
}

void Movie::ShowDuePicture() {
  int count = 0;
  // With 20 pictures overdue and no more falling due, three updates take 8, 8 and 4. Each copies
  // out only its last one.
  while (count < kMaxPicturesPerUpdate && decoder_->has_next() &&
         decoder_->next_time() <= position_) {
    decoder_->Advance();
    ++count;
  }
  frame_ += count;
  if (count == 0 || !texture_) return;  // A script may have destroyed the texture.
  decoder_->CopyPicture(texture_->pixels());
  texture_->Apply();
}

float Movie::Progress() const {
  return Mathf::InverseLerp(0, static_cast<float>(decoder_->duration()),
                            static_cast<float>(position_));
}

// With no picture to follow, next_time is the movie's end, so the last picture gets its full time.
bool Movie::IsOver() const { return !decoder_->has_next() && position_ >= decoder_->next_time(); }

}  // namespace OrvanEngine
