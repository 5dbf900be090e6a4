#pragma once

#include <optional>
#include <string>
#include <string_view>

// A version is major, minor and patch in decimal, joined by points.

namespace client {

/// The package's version, from the line `GameDefine_version = "1.2.3"` of its platform
/// configuration. Nothing without such a line, or when a part is no number.
std::optional<std::string> AnalysisPlatformCfg(std::string_view text);

/// The version of the pack in the data folder, from the encrypted file that the update script
/// writes under the setting "update.versionKey". Nothing when that is missing or does not decrypt
/// to a version.
std::optional<std::string> ReadClientVersion(const std::string& version_file);

/// ReadClientVersion for the start's check of the pack: a file that is there but does not read is
/// warned of, since it makes every start install the package's pack again.
std::optional<std::string> GetClientVersion(const std::string& version_file);

/// Whether the pack must be copied out of the package: nothing usable is stored, or it is older.
/// A version of fewer than three parts is never older, nor newer.
bool CompareVersion(const std::optional<std::string>& stored, std::string_view packaged);

}  // namespace client
