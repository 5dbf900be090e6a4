/*
 * Plays the clip when an event matches the trigger, and keeps the source so that StopSound can end
 * it.
 */
#include "ui/controls/ui_button_sound.h"

#include "ui/common/vexa_tools.h"

namespace client {

void UIButtonSound::React(Trigger event) {
  if (get_enabled() && event == trigger) PlaySound();
}

void UIButtonSound::PlaySound() { m_curAudioSource = VEXATools::PlaySound(audioClip); }

void UIButtonSound::StopSound() {
  if (m_curAudioSource && m_curAudioSource->get_isPlaying()) m_curAudioSource->Stop();
}

}  // namespace client
