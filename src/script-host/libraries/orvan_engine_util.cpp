#include "script-host/libraries/orvan_engine_util.h"

#include "base/file.h"
#include "base/http/url.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/time.h"
#include "script-host/encoding/encrypt_string_helper.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kRunInBackground = 1;

base::Bytes ReadWholeFile(const std::string& path) {
  std::optional<base::Bytes> bytes = base::ReadFile(path);
  if (!bytes) base::Fail("Cannot read {}", path);
  return std::move(*bytes);
}

}  // namespace

void OrvanEngineUtil::set_timeScale(float scale) { Time::set_timeScale(scale); }

float OrvanEngineUtil::get_timeScale() { return Time::get_timeScale(); }

float OrvanEngineUtil::get_realtimeSinceStartup() { return Time::get_realtimeSinceStartup(); }

void OrvanEngineUtil::LogrealtimeSinceStartup() {
  base::LogError("{}", base::FormatNumber(get_realtimeSinceStartup()));
}

float OrvanEngineUtil::get_timeSinceLevelLoad() { return Time::get_timeSinceLevelLoad(); }

float OrvanEngineUtil::get_deltaTime() { return Time::get_deltaTime(); }

float OrvanEngineUtil::get_unscaledDeltaTime() { return Time::get_unscaledDeltaTime(); }

float OrvanEngineUtil::get_fixedDeltaTime() { return Time::get_fixedDeltaTime(); }

float OrvanEngineUtil::get_fixedUnscaledDeltaTime() { return Time::get_fixedUnscaledDeltaTime(); }

int OrvanEngineUtil::get_frameCount() { return Time::get_frameCount(); }

bool OrvanEngineUtil::get_InFixedTineStep() { return Time::get_inFixedTimeStep(); }

float OrvanEngineUtil::get_time() { return Time::get_time(); }

void OrvanEngineUtil::set_vSyncCount(int count) { QualitySettings::vSyncCount = count; }

void OrvanEngineUtil::set_blendWeights(BlendWeights weights) {
  QualitySettings::blendWeights = weights;
}

void OrvanEngineUtil::AnimatorPlay(Handle<Animator> animator, const std::string& name) {
  if (animator) animator->Play(name);
}

void OrvanEngineUtil::AnimatorPlay(Handle<Animator> animator, int hash) {
  if (animator) animator->Play(hash);
}

void OrvanEngineUtil::AnimatorPlay(Handle<Animator> animator, int hash, int layer) {
  if (animator) animator->Play(hash, layer);
}

void OrvanEngineUtil::AnimatorPlay(Handle<Animator> animator, const std::string& name, int layer) {
  if (animator) animator->Play(name, layer);
}

void OrvanEngineUtil::AnimatorPlay(Handle<Animator> animator, int hash, int layer,
                                   float normalizedTime) {
  if (animator) animator->Play(hash, layer, normalizedTime);
}

void OrvanEngineUtil::AnimatorPlay(Handle<Animator> animator, const std::string& name, int layer,
                                   float normalizedTime) {
  if (animator) animator->Play(name, layer, normalizedTime);
}

void OrvanEngineUtil::AnimatorPlayInFixedTime(Handle<Animator> animator, int hash) {
  if (animator) animator->PlayInFixedTime(hash);
}

void OrvanEngineUtil::AnimatorPlayInFixedTime(Handle<Animator> animator, int hash, int layer) {
  if (animator) animator->PlayInFixedTime(hash, layer);
}

void OrvanEngineUtil::AnimatorPlayInFixedTime(Handle<Animator> animator, const std::string& name,
                                              int layer) {
  if (animator) animator->PlayInFixedTime(name, layer);
}

void OrvanEngineUtil::AnimatorPlayInFixedTime(Handle<Animator> animator, int hash, int layer,
                                              float seconds) {
  if (animator) animator->PlayInFixedTime(hash, layer, seconds);
}

void OrvanEngineUtil::AnimatorPlayInFixedTime(Handle<Animator> animator, const std::string& name,
                                              int layer, float seconds) {
  if (animator) animator->PlayInFixedTime(name, layer, seconds);
}

void OrvanEngineUtil::set_AnimationSpeed(Handle<Animator> animator, float speed) {
  if (animator) animator->set_speed(speed);
}

float OrvanEngineUtil::get_AnimationSpeed(Handle<Animator> animator) {
  return animator ? animator->get_speed() : 0;
}

void OrvanEngineUtil::set_ApplicationBoolData(int type, bool value) {
  if (type == kRunInBackground) Application::set_runInBackground(value);
}

bool OrvanEngineUtil::get_ApplicationBoolData(int type) {
  return type == kRunInBackground && Application::get_runInBackground();
}

void OrvanEngineUtil::OpenURL(const std::string& url) { Application::OpenURL(url); }

std::string OrvanEngineUtil::EscapeUriString(const std::string& url) {
  return base::EscapeUrl(url);
}

void OrvanEngineUtil::SystemCopyBuffer(const std::string& text) {
  Application::CopyToClipboard(text);
}

std::string OrvanEngineUtil::get_DataPath() { return Application::get_dataPath(); }

std::string OrvanEngineUtil::get_PersistentDataPath() {
  return Application::get_persistentDataPath();
}

std::string OrvanEngineUtil::get_StreamingAssetsPath() {
  return Application::get_streamingAssetsPath();
}

bool OrvanEngineUtil::get_FileIsExist(const std::string& path) { return base::FileExists(path); }

void OrvanEngineUtil::save_FileWriteAllText(const std::string& path, const std::string& text) {
  base::WriteFileAtomically(path, text);
}

std::string OrvanEngineUtil::read_FileReadAllText(const std::string& path) {
  return base::DecodeText(base::AsText(ReadWholeFile(path)));
}

void OrvanEngineUtil::delete_FileDelete(const std::string& path) { base::DeleteFile(path); }

void OrvanEngineUtil::save_FileEncryptWrite(const std::string& path, const std::string& text) {
  base::WriteFileAtomically(path, EncryptStringHelper::StringToBytes(text));
}

std::string OrvanEngineUtil::read_FileUnencryptRead(const std::string& path) {
  return EncryptStringHelper::BytesToString(ReadWholeFile(path));
}

}  // namespace client
