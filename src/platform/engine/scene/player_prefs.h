#pragma once

#include <string>

#include "base/types/annotations.h"

namespace OrvanEngine {

/// Small values that outlast the process. A key holds one value of one kind; read as another kind
/// it gives the default.
class SK_STATIC PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float fallback = 0);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& fallback = "");

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  /// Writes the store if it has changed, as a pause and the quit do too. A kill in the middle
  /// leaves the old file. A failure is logged.
  static void Save();

  SK_HOST_SECTION;

  /// Replaces the values with those of the file, which may be missing. Until this is called they
  /// are kept in memory only.
  static void Open(const std::string& path);
};

}  // namespace OrvanEngine
