// Interface sounds.

#include "platform/engine/audio/audio_listener.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/render/camera.h"
#include "resources/loader/res_loader.h"
#include "ui/common/vexa_tools.h"

namespace client {

using namespace OrvanEngine;

namespace {

// This and the source below are caches. PlaySound tests both at each call and fills them again
// once their object has been destroyed.
Handle<AudioListener> mListener;
Handle<AudioSource> UIAudioSource;

template <class T>
Handle<T> FirstInScene() {
  const std::vector<Handle<T>> all = GameObject::FindObjectsOfType<T>();
  return all.empty() ? nullptr : all.front();
}

void AddListenerToCamera() {
  Handle<Camera> camera = Camera::get_main();
  if (!camera) camera = FirstInScene<Camera>();
  // With no camera at all mListener stays empty, and the next PlaySound searches again.
  if (camera) mListener = camera->get_gameObject()->AddComponent<AudioListener>();
}

}  // namespace

Handle<AudioSource> VEXATools::PlaySound(Ref<AudioClip> clip, float) { return PlaySound(clip); }

Handle<AudioSource> VEXATools::PlaySound(Ref<AudioClip> clip) {
  if (!clip) return nullptr;
  if (!mListener) mListener = FirstInScene<AudioListener>();
  if (!mListener) {
    AddListenerToCamera();
    return nullptr;
  }
  // The source sits on the listener's own object, so no distance lies between them. If that object
  // goes, both handles empty together and are rebuilt.
  if (!UIAudioSource) UIAudioSource = mListener->get_gameObject()->AddComponent<AudioSource>();
  UIAudioSource->PlayOneShot(clip, sound_volume ? sound_volume() : 1);
  return UIAudioSource;
}

void VEXATools::PlaySoundByPath(const std::string& path) {
  PlaySound(ResLoader::Load<AudioClip>(path));
}

}  // namespace client
