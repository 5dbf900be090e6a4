/*
 * Turns hover, press and click messages into Trigger values, which React compares with the chosen
 * one.
 */
#pragma once

#include "platform/engine/audio/audio_source.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Plays a sound on its trigger, while it is enabled. See VEXATools::PlaySound.
class UIButtonSound : public OrvanEngine::ScriptComponent {
 public:
  enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease };

  Ref<OrvanEngine::AudioClip> audioClip;
  Trigger trigger = Trigger::OnClick;

  // Checks neither the trigger nor whether the component is enabled; React does that.
  void PlaySound();
  void StopSound();

 private:
  SK_HANDLER void OnHover(bool isOver) {
    React(isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut);
  }
  SK_HANDLER void OnPress(bool isPressed) {
    React(isPressed ? Trigger::OnPress : Trigger::OnRelease);
  }
  SK_HANDLER void OnClick() { React(Trigger::OnClick); }

  void React(Trigger event);

  // Holds the source from the latest PlaySound only, and null before the first.
  Handle<OrvanEngine::AudioSource> m_curAudioSource;
};

}  // namespace client
