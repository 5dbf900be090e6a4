/*
 * These calls pass straight to the engine's store; the two for texts alone convert what they
 * carry, while keys and numbers go through unchanged.
 */
#pragma once

#include <string>

#include "platform/engine/scene/player_prefs.h"

namespace client {

/// The preferences as scripts use them: the engine's store, with texts kept percent-encoded.
class SK_STATIC PlayerPrefsEx {
 public:
  static void SetString(const std::string& key, const std::string& str);
  // A text that was put into the engine's store directly is unescaped here all the same: "%41"
  // comes back as "A".
  static std::string GetString(const std::string& key);

  static int GetInt(const std::string& key) { return Store::GetInt(key); }
  // A default outside the valid values, such as -1, lets the caller tell a missing key from a
  // stored 0.
  static int GetIntWithDefault(const std::string& key, int dValue) {
    return Store::GetInt(key, dValue);
  }
  static float GetFloat(const std::string& key) { return Store::GetFloat(key); }
  static void SetInt(const std::string& key, int value) { Store::SetInt(key, value); }
  static void SetFloat(const std::string& key, float value) { Store::SetFloat(key, value); }

  static bool HasKey(const std::string& key) { return Store::HasKey(key); }
  static void DeleteKey(const std::string& key) { Store::DeleteKey(key); }
  static void DeleteAll() { Store::DeleteAll(); }
  static void Save() { Store::Save(); }

 private:
  using Store = OrvanEngine::PlayerPrefs;
};

}  // namespace client
