/*
 * Plays generated tones through a loopback output and judges the sources by how strongly a given
 * frequency sounds in what was recorded. Listening is also what moves playback on, so the seconds
 * passed to Listen and spent in Hear add up to the position in a clip, and the checks of times and
 * endings rest on those sums. Sources made by Playing sit on one speaker object and share its
 * place and active state. The clip tests at the end need no output: they hand over file bytes and
 * expect an error or none.
 */
#include "platform/engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "platform/engine/audio/audio_listener.h"
#include "platform/engine/audio/audio_output.h"
#include "platform/engine/audio/sample_stream.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"
#include "support/engine/engine_test.h"
#include "support/sound/sound.h"

namespace OrvanEngine {
namespace {

using test::Recording;
using test::Tone;
using test::ToneClip;

constexpr float kAudible = 0.1f;
constexpr float kSilent = 0.01f;

class AudioSourceTest : public test::EngineTest {
 protected:
  Handle<AudioSource> Playing(const Tone& tone) {
    const Handle<AudioSource> source = speaker->AddComponent<AudioSource>();
    source->set_clip(ToneClip(tone));
    source->Play();
    return source;
  }

  /// The next quarter second, less its first frame, in which changes fade in.
  Recording Hear() {
    // The skipped part counts as played: a call moves a source on by 0.25 s though it returns only
    // 0.2 s.
    output.Listen(0.05);
    return output.Listen(0.2);
  }

  test::Loopback output;
  Handle<GameObject> speaker = NewObject("Speaker");
};

TEST_F(AudioSourceTest, PlaysEachFormatToItsEnd) {
  for (const Tone tone : {Tone{}, Tone{.channels = 2, .rate = 22050},
                          Tone{.channels = 2, .format = Tone::Format::kOgg}}) {
    const Handle<AudioSource> source = Playing(tone);
    EXPECT_FLOAT_EQ(source->get_clip()->get_length(), 1);
    EXPECT_GT(output.Listen(0.9).Level(440), 0.2);
    EXPECT_TRUE(source->get_isPlaying());
    // 0.9 s and 0.15 s make 1.05 s, just past the end of the one-second clip.
    output.Listen(0.15);
    EXPECT_FALSE(source->get_isPlaying());
    EXPECT_LT(Hear().Level(440), kSilent);
  }
}

TEST_F(AudioSourceTest, SourcesOfOneObjectHaveTheirOwnVolumeAndPitch) {
  const Handle<AudioSource> low = Playing({.seconds = 3});
  const Handle<AudioSource> high = Playing({.seconds = 2, .frequency = 1000});
  const Recording before = Hear();

  low->set_volume(0.25f);
  high->set_pitch(2);
  const Recording after = Hear();
  EXPECT_NEAR(after.Level(440) / before.Level(440), 0.25, 0.01);
  // Double pitch turns the 1000 Hz tone into one of 2000 Hz and must leave nothing at the old
  // frequency.
  EXPECT_NEAR(after.Level(2000), before.Level(1000), 0.02);
  EXPECT_LT(after.Level(1000), kSilent);
  // 0.25 s at pitch 1 and 0.25 s at pitch 2 come to 0.25 + 0.5 = 0.75 s of the clip.
  EXPECT_NEAR(high->get_time(), 0.75, 1e-3);
}

TEST_F(AudioSourceTest, ShortAndStreamedClipsLoopUntilToldOtherwise) {
  for (const Tone tone :
       {Tone{.seconds = 0.5f}, Tone{.seconds = 11, .rate = 8000, .format = Tone::Format::kOgg}}) {
    const Handle<AudioSource> source = Playing(tone);
    source->loop = true;
    const float level = Hear().Level(440);
    // With the 0.25 s that Hear took, this stops a quarter second before the end, so the next half
    // second has the seam in its middle: 10.75 to 11.25 s for the long clip. For the short one it
    // listens for no time at all.
    output.Listen(tone.seconds - 0.5);
    EXPECT_NEAR(output.Listen(0.5).Level(440), level, 0.02) << "across the seam";
    EXPECT_GT(level, kAudible);
    EXPECT_TRUE(source->get_isPlaying());

    source->loop = false;
    // The source is a quarter second into a later pass, so one more clip length is sure to carry
    // it over the end.
    output.Listen(tone.seconds);
    EXPECT_FALSE(source->get_isPlaying());
    EXPECT_LT(Hear().Level(440), kSilent);
  }
}

TEST_F(AudioSourceTest, PlayResumesAPausedClipAndRestartsAPlayingOne) {
  const Handle<AudioSource> source = Playing({});
  output.Listen(0.5);
  source->Pause();
  EXPECT_FALSE(source->get_isPlaying());
  // Two seconds are more than the clip had left, so the position of 0.5 found below shows that a
  // pause holds it.
  EXPECT_LT(output.Listen(2).Level(440), kSilent);

  source->Play();
  EXPECT_NEAR(source->get_time(), 0.5, 1e-3);
  EXPECT_GT(Hear().Level(440), kAudible);
  // From 0.5 s, Hear goes to 0.75 s and this to 1 s, the end: the clip was resumed and not begun
  // again.
  output.Listen(0.25);
  EXPECT_LT(Hear().Level(440), kSilent);

  source->Play();
  output.Listen(0.75);
  // Called at 0.75 s. Had it not restarted the clip, the half second that follows would run past
  // the end and Hear would find silence.
  source->Play();
  output.Listen(0.5);
  EXPECT_GT(Hear().Level(440), kAudible);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndStopWithIt) {
  const Handle<AudioSource> source = Playing({});
  source->PlayOneShot(ToneClip({.frequency = 1000}), 0.5f);
  source->PlayOneShot(ToneClip({.frequency = 1500}));
  const Recording mix = Hear();
  // The clip's own tone is the measure: the shot played at 0.5 must be half as strong, and the one
  // without a volume equally strong.
  EXPECT_NEAR(mix.Level(1000) / mix.Level(440), 0.5, 0.02);
  EXPECT_NEAR(mix.Level(1500) / mix.Level(440), 1, 0.02);

  // The sounds last a second and only a quarter has gone by, so the silence comes from Stop and
  // not from their end.
  source->Stop();
  EXPECT_FALSE(source->get_isPlaying());
  EXPECT_LT(Hear().Level(1500), kSilent);
}

TEST_F(AudioSourceTest, FollowsItsObjectAndTheApplicationButNotTheTimeScale) {
  const Handle<AudioSource> source = Playing({.seconds = 5});
  Time::set_timeScale(0);
  EXPECT_GT(Hear().Level(440), kAudible);

  FrameLoop::SetPaused(true);
  EXPECT_LT(Hear().Level(440), kSilent);
  FrameLoop::SetPaused(false);
  // Only the Hear before the pause counts; the one during it must not move the position.
  EXPECT_NEAR(source->get_time(), 0.25, 1e-3);

  speaker->SetActive(false);
  source->Play();
  EXPECT_LT(Hear().Level(440), kSilent);
  speaker->SetActive(true);
  EXPECT_GT(Hear().Level(440), kAudible) << "plays on awake";

  // The source is left with a destroyed clip well before its five seconds are over, and has to
  // fall silent.
  Object::DestroyImmediate(source->get_clip());
  EXPECT_LT(Hear().Level(440), kSilent);
}

TEST_F(AudioSourceTest, ListenersFilterMufflesOnlyTheHighTones) {
  const Handle<GameObject> ear = NewObject("Ear");
  ear->AddComponent<AudioListener>();
  // These clips last one second and the three calls of Hear take 0.75 s of it; further listening
  // here would need longer ones.
  Playing({.frequency = 200});
  Playing({.frequency = 9000});
  const Recording clear = Hear();

  const auto filter = ear->AddComponent<AudioLowPassFilter>();
  filter->set_cutoffFrequency(2450);
  const Recording muffled = Hear();
  EXPECT_GT(muffled.Level(200) / clear.Level(200), 0.9);
  EXPECT_LT(muffled.Level(9000) / clear.Level(9000), 0.2);

  filter->set_enabled(false);
  EXPECT_NEAR(Hear().Level(9000), clear.Level(9000), 0.01);
}

TEST_F(AudioSourceTest, PlacedSoundFadesWithDistanceAndComesFromItsSide) {
  NewObject("Ear")->AddComponent<AudioListener>()->get_transform()->set_position({0, 0, -30});
  const Handle<AudioSource> source = Playing({.seconds = 5});
  const float full = Hear().Level(440);
  source->set_spatialBlend(1);
  source->rolloffMode = AudioRolloffMode::Linear;
  source->minDistance = 31;
  source->maxDistance = 35;

  // The listener is at z = -30, so the distances are 30, 33 and 36. The first is within
  // minDistance and the last beyond maxDistance; between them the share is (35 - 33) / (35 - 31) =
  // 0.5.
  for (const auto& [z, share] : {std::pair{0.f, 1.f}, {3, 0.5f}, {6, 0}}) {
    speaker->transform().set_position({0, 0, z});
    EXPECT_NEAR(Hear().Level(440) / full, share, 0.01) << z;
  }
  // About 11 units from the listener, far within minDistance, so distance takes nothing away and
  // the channels differ only by the side.
  speaker->transform().set_position({10, 0, -25});
  const Recording beside = Hear();
  EXPECT_GT(beside.Level(440, Recording::kRight), 2 * beside.Level(440, Recording::kLeft));
}

TEST_F(AudioSourceTest, KeepsTimeWithoutADevice) {
  const Handle<AudioSource> orphan = Playing({});
  // The first source began on the loopback output and has to keep time across the switch, like the
  // one started after it. The runs of 0.9 s and 0.2 s end on either side of the clips' one second.
  AudioOutput::Select(AudioOutput::Kind::kSilent);
  const Handle<AudioSource> source = Playing({});
  RunFor(0.9);
  EXPECT_TRUE(source->get_isPlaying() && orphan->get_isPlaying());
  RunFor(0.2);
  EXPECT_FALSE(source->get_isPlaying() || orphan->get_isPlaying());
}

TEST(AudioClipTest, RefusesWhatItCannotPlay) {
  base::Bytes header_only = test::ToneFile({});
  // The header of a plain PCM WAV file takes 44 bytes, so this one has no samples left.
  header_only.resize(44);
  for (const base::Bytes& file : {base::Bytes(), base::ToBytes("RIFF....WAVEjunk"), header_only,
                                  test::ToneFile({.channels = 6})}) {
    EXPECT_THROW(MakeRef<AudioClip>()->Load(file), base::Error);
  }
}

// The library knows them, but its MPEG decoder writes a line to standard error for each damaged
// frame: such a clip in a pack would fill the log.
TEST(AudioClipTest, RefusesKindsOtherThanWavAndOggWithoutDecodingThem) {
  base::Bytes damaged_mp3 = test::ToneFile({.seconds = 0.5f, .format = Tone::Format::kMp3});
  for (std::size_t at = 200; at < damaged_mp3.size(); at += 97) damaged_mp3[at] ^= 0x5A;
  const base::Bytes kinds[] = {
      test::ToneFile({.format = Tone::Format::kFlac}),
      test::ToneFile({.format = Tone::Format::kMp3}),
      damaged_mp3,
      test::WavOfMpeg(damaged_mp3),
  };
  for (const base::Bytes& file : kinds) {
    const Ref<AudioClip> clip = MakeRef<AudioClip>();
    clip->set_name("sounds/hit");
    // GoogleTest allows one capture of standard error at a time. A refusal and a wrongly taken
    // clip both go on to GetCapturedStderr below, which ends the capture before the next file
    // starts another.
    testing::internal::CaptureStderr();
    try {
      clip->Load(file);
      ADD_FAILURE() << "A clip of " << file.size() << " bytes was taken";
    } catch (const base::Error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("'sounds/hit'"));
      EXPECT_THAT(error.what(), testing::AnyOf(testing::HasSubstr("Not a WAV or Ogg sound"),
                                               testing::HasSubstr("WAV file of MPEG sound")));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THROW(AudioClip::CheckFormat(file), base::Error);
  }
  // An error thrown here fails the test, so these calls check that both playable formats are let
  // through.
  AudioClip::CheckFormat(test::ToneFile({}));
  AudioClip::CheckFormat(test::ToneFile({.format = Tone::Format::kOgg}));
}

}  // namespace
}  // namespace OrvanEngine
