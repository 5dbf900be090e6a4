#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

/// The installed package's endpoints, protocol flags and keys, from its `assets/settings.json`.
/// docs/settings.md lists them.
///
/// A key names a path through the file's objects: "update.allowPlainHttp". An absent key gives the
/// fallback; so does a value of another kind, with an error line. Any thread may ask.
class Settings {
 public:
  static std::string Text(std::string_view key, std::string_view fallback = {});
  static bool Flag(std::string_view key, bool fallback = false);
  static std::int64_t Integer(std::string_view key, std::int64_t fallback = 0);

  /// Replaces all settings with those of a file. A package needs none, so the file may be missing;
  /// one that is not a JSON object throws an Error that names the file, and for a syntax error the
  /// line and the column: "assets/settings.json:3:1: ...". Each key that the client never asks for
  /// is warned of, with the keys that it knows in that place.
  static void Load(const std::string& path);

  /// The same from a text, but without the warnings. Tests use test::ScopedSettings.
  static void Parse(std::string_view json);
};

}  // namespace base
