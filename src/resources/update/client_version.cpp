#include "resources/update/client_version.h"

#include <algorithm>
#include <vector>

#include "base/error.h"
#include "base/file.h"
#include "base/log.h"
#include "base/number.h"
#include "base/settings.h"
#include "base/text.h"
#include "script-host/encoding/lua_sec.h"

namespace client {
namespace {

constexpr std::size_t kPartCount = 3;

/// That of the files on players' devices, for a package that names no other.
constexpr std::string_view kDefaultKey = "QWMRTZPB";

/// The first three parts, or as many as there are.
std::vector<std::optional<int>> PartsOf(std::string_view version) {
  std::vector<std::optional<int>> parts;
  for (const std::string_view part : base::Split(version, '.')) {
    if (parts.size() < kPartCount) parts.push_back(base::ParseInt32(part));
  }
  return parts;
}

bool IsNumeric(std::string_view version) {
  return std::ranges::all_of(PartsOf(version), &std::optional<int>::has_value);
}

}  // namespace

std::optional<std::string> AnalysisPlatformCfg(std::string_view text) {
  for (const std::string_view line : base::Split(text, '\n')) {
    if (line.find("GameDefine_version") == std::string_view::npos) continue;
    const std::vector<std::string_view> sides = base::Split(line, '=');
    if (sides.size() < 2) break;
    std::string version(base::Trim(sides[1]));
    std::erase_if(version, [](char c) { return c == '"' || c == ' '; });
    if (!IsNumeric(version)) break;
    return version;
  }
  return std::nullopt;
}

std::optional<std::string> ReadClientVersion(const std::string& version_file) {
  const std::optional<std::string> stored = base::ReadTextFile(version_file);
  if (!stored) return std::nullopt;
  std::optional<std::string> version;
  try {
    version = LuaSec::DecryDESString(base::DecodeText(*stored),
                                     base::Settings::Text("update.versionKey", kDefaultKey));
  } catch (const base::Error&) {
  }
  // Under another key the text mostly fails to decrypt, and otherwise comes out as noise.
  if (!version || !IsNumeric(*version)) return std::nullopt;
  return version;
}

std::optional<std::string> GetClientVersion(const std::string& version_file) {
  std::optional<std::string> version = ReadClientVersion(version_file);
  // Every start installs the package's pack again, so the maker must be told why.
  if (!version && base::FileExists(version_file)) {
    base::LogWarning(
        "The stored version in {} could not be read, so the package's pack is installed again: it "
        "was likely written under another key than the setting update.versionKey, or is damaged",
        version_file);
  }
  return version;
}

bool CompareVersion(const std::optional<std::string>& stored, std::string_view packaged) {
  if (!stored || !IsNumeric(*stored)) return true;
  const auto ours = PartsOf(*stored);
  const auto theirs = PartsOf(packaged);
  return ours.size() == kPartCount && theirs.size() == kPartCount && ours < theirs;
}

}  // namespace client
