#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/art.h"
#include "base/file.h"

namespace sample {
namespace {

constexpr int kRate = 22'050;

/// A stretch of mono sound, on which notes are plucked. One that outlasts it rings on at the
/// start, so that it loops without a seam.
class Track {
 public:
  explicit Track(double seconds) : samples_(static_cast<std::size_t>(seconds * kRate)) {}

  /// `pitch` is in semitones above middle C, and falls by `slide` of them as the note dies away.
  Track& Pluck(double start, double seconds, double pitch, double volume, double slide = 0) {
    constexpr double kMiddleC = 261.63;
    constexpr double kAttack = 0.004;
    const auto first = static_cast<std::size_t>(start * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < seconds * kRate; ++i) {
      const double time = static_cast<double>(i) / kRate;
      const double age = time / seconds;
      phase += 2 * std::numbers::pi * kMiddleC * std::exp2((pitch - slide * age) / 12) / kRate;
      const double level = volume * std::min(time / kAttack, 1.0) * std::pow(1 - age, 3);
      samples_[(first + i) % samples_.size()] +=
          level * (std::sin(phase) + 0.3 * (1 - age) * std::sin(2 * phase));
    }
    return *this;
  }

  void Save(const std::string& path) const {
    struct Format {
      std::uint16_t pcm = 1, channels = 1;
      std::uint32_t rate = kRate, bytes_per_second = 2 * kRate;
      std::uint16_t bytes_per_frame = 2, bits = 16;
    };
    const auto size = static_cast<std::uint32_t>(2 * samples_.size());
    base::Bytes file = base::ToBytes("RIFF");
    base::ByteWriter writer(file);
    writer.Write(36 + size);
    writer.Append(base::AsBytes("WAVEfmt "));
    writer.Write(std::uint32_t{sizeof(Format)});
    writer.Write(Format{});
    writer.Append(base::AsBytes("data"));
    writer.Write(size);
    for (const double sample : samples_) {
      writer.Write(static_cast<std::int16_t>(std::clamp(sample, -1.0, 1.0) * INT16_MAX));
    }
    base::WriteFileAtomically(path, file);
  }

 private:
  std::vector<double> samples_;
};

struct Chord {
  int root;
  int third;
};

/// A bar of eight notes for each chord, over its bass.
Track Arpeggios(double note_seconds, std::initializer_list<Chord> chords) {
  Track track(8 * note_seconds * chords.size());
  double time = 0;
  for (const auto [root, third] : chords) {
    track.Pluck(time, 10 * note_seconds, root - 12, 0.16);
    for (const int step : {0, 7, 12, 12 + third, 19, 12 + third, 12, 7}) {
      track.Pluck(time, 4 * note_seconds, root + step, 0.09);
      time += note_seconds;
    }
  }
  return track;
}

}  // namespace

void WriteSounds(const std::string& folder) {
  Track(0.12).Pluck(0, 0.05, 19, 0.3).Pluck(0.04, 0.08, 26, 0.3).Save(folder + "Sounds/Click.wav");
  Track(0.18).Pluck(0, 0.18, 22, 0.2, 26).Save(folder + "Sounds/Swing.wav");
  Track(0.22).Pluck(0, 0.22, -5, 0.6, 18).Save(folder + "Sounds/Hit.wav");
  Arpeggios(0.28, {{0, 4}, {-3, 3}, {-7, 4}, {-5, 4}}).Save(folder + "Music/Lobby.wav");
}

void WriteBattleMusic(const std::string& folder) {
  Arpeggios(0.16, {{-3, 3}, {-3, 3}, {-7, 4}, {-5, 4}, {-3, 3}, {0, 4}, {-7, 4}, {-8, 4}})
      .Save(folder + "Music/Battle.wav");
}

}  // namespace sample
