#pragma once

#include <string>

#include "platform/engine/animation/animator.h"
#include "platform/engine/render/render_settings.h"

namespace client {

/// The engine's settings and services that scripts use, in one place. It has no state of its own.
class OrvanEngineUtil final : public HostObject {
 public:
  using Animator = OrvanEngine::Animator;

  // Time, as OrvanEngine::Time has it

  static void set_timeScale(float scale);
  static float get_timeScale();
  static float get_realtimeSinceStartup();
  /// Writes that as an error line.
  static void LogrealtimeSinceStartup();
  static float get_timeSinceLevelLoad();
  static float get_deltaTime();
  static float get_unscaledDeltaTime();
  static float get_fixedDeltaTime();
  static float get_fixedUnscaledDeltaTime();
  static int get_frameCount();
  /// 0, which says that frames follow real time: the engine has no mode in which they do not.
  static int get_captureFramerate() { return 0; }
  static bool get_InFixedTineStep();
  static float get_time();

  // Quality

  static void set_vSyncCount(int count);
  static void set_blendWeights(OrvanEngine::BlendWeights weights);

  // Animators. Without one these do nothing. Scripts number the overloads by their order here.

  static void AnimatorPlay(Handle<Animator> animator, const std::string& name);
  static void AnimatorPlay(Handle<Animator> animator, int hash);
  static void AnimatorPlay(Handle<Animator> animator, int hash, int layer);
  static void AnimatorPlay(Handle<Animator> animator, const std::string& name, int layer);
  static void AnimatorPlay(Handle<Animator> animator, int hash, int layer, float normalizedTime);
  static void AnimatorPlay(Handle<Animator> animator, const std::string& name, int layer,
                           float normalizedTime);

  static void AnimatorPlayInFixedTime(Handle<Animator> animator, int hash);
  static void AnimatorPlayInFixedTime(Handle<Animator> animator, int hash, int layer);
  static void AnimatorPlayInFixedTime(Handle<Animator> animator, const std::string& name,
                                      int layer);
  static void AnimatorPlayInFixedTime(Handle<Animator> animator, int hash, int layer,
                                      float seconds);
  static void AnimatorPlayInFixedTime(Handle<Animator> animator, const std::string& name, int layer,
                                      float seconds);

  static void set_AnimationSpeed(Handle<Animator> animator, float speed);
  static float get_AnimationSpeed(Handle<Animator> animator);

  // Settings by a type code. The only one is 1: whether the game runs in the background.

  static void set_ApplicationBoolData(int type, bool value);
  static bool get_ApplicationBoolData(int type);
  /// Switches the setting on, whatever the value.
  static void set_ApplicationIntData(int type, int /*value*/) {
    set_ApplicationBoolData(type, true);
  }
  static int get_ApplicationIntData(int /*type*/) { return -1; }

  // Links and the clipboard

  static void OpenURL(const std::string& url);
  /// Keeps the characters that give a URL its structure.
  static std::string EscapeUriString(const std::string& url);
  static void SystemCopyBuffer(const std::string& text);

  // Folders

  static std::string get_DataPath();
  static std::string get_PersistentDataPath();
  static std::string get_StreamingAssetsPath();

  // Whole files. What cannot be read, written or deleted is a script error; a write leaves the old
  // content or the new, whenever the process is killed.

  static bool get_FileIsExist(const std::string& path);
  static void save_FileWriteAllText(const std::string& path, const std::string& text);
  static std::string read_FileReadAllText(const std::string& path);
  /// A missing file is no error.
  static void delete_FileDelete(const std::string& path);

  /// See EncryptStringHelper. The second also reads a plain file.
  static void save_FileEncryptWrite(const std::string& path, const std::string& text);
  static std::string read_FileUnencryptRead(const std::string& path);
};

}  // namespace client
