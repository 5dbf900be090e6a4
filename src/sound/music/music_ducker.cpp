/*
 * Lowers the background music for a while and then restores it, driven by two timers. LowVolume
 * saves the volume setting, drops the source's volume and starts the first timer; its end either
 * restores the volume at once or starts a ramp on the second. Only the source's volume is changed
 * here, never MusicVolume, which is how a change by the player can be noticed.
 */
#include "sound/music/music_ducker.h"

#include "base/log.h"
#include "script-host/timers/tick_manager.h"
#include "sound/music/music_manager.h"

namespace client {
namespace {

constexpr float kDuckTickSeconds = 1;
constexpr int kRampSteps = 10;
constexpr float kRampSeconds = 1;

// Destroys the old timer before the new one takes its place in the reference, so the old one's end
// handler cannot cut the new wait short.
void Replace(Ref<CTimerEvent>& timer, float tick, float total, TimerEventHandle on_tick,
             TimerDestroyHanle on_end) {
  KZTimerManager::Instance().EventDestroy(timer);
  timer = KZTimerManager::Instance().NewEvent(
      MakeRef<CTimerEvent>(tick, total, std::move(on_tick), std::move(on_end), false));
}

}  // namespace

void MusicDucker::LowVolume(float clipLength, float low) {
  MusicManager& music = MusicManager::Instance();
  lastVolume = music.get_MusicVolume();
  startVolume = lastVolume * low;
  // With volume 1 and low 0.2 the music drops to 0.2 and each step is 0.08, so ten steps lead back
  // to 1.
  interval = (lastVolume - startVolume) / kRampSteps;
  music.SetBackMusicVolume(startVolume);

  // A timer without a tick handler never runs down.
  const auto wait = [] {};
  Replace(timer, kDuckTickSeconds, clipLength, wait, {this, &MusicDucker::TimerEnd});
}

void MusicDucker::TimerEnd(Ref<CTimerEvent> ended) {
  KZTimerManager::Instance().EventDestroy(ended);
  MusicManager& music = MusicManager::Instance();
  // Compares the setting, not what is heard. An exact comparison of floats works because the value
  // was copied, not calculated.
  if (music.get_MusicVolume() == lastVolume) return music.SetBackMusicVolume(lastVolume);
  Replace(recoveryTimer, kRampSeconds / kRampSteps, kRampSeconds, {this, &MusicDucker::UpperVolume},
          {this, &MusicDucker::RecoveryVolume});
}

void MusicDucker::UpperVolume() {
  startVolume += interval;
  MusicManager::Instance().SetBackMusicVolume(startVolume);
}

void MusicDucker::RecoveryVolume(Ref<CTimerEvent> ended) {
  MusicManager& music = MusicManager::Instance();
  base::LogMessage("recoveryVolume-------------------------------------{}",
                   base::FormatNumber(music.get_MusicVolume()));
  // The ramp aims at the old volume, so this last call moves the music to the player's new
  // setting.
  music.SetBackMusicVolume(music.get_MusicVolume());
  KZTimerManager::Instance().EventDestroy(ended);
}

}  // namespace client
