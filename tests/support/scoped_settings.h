#pragma once

#include <string_view>

#include "base/settings.h"

namespace test {

/// Makes a JSON text the package's settings for as long as it lives.
class ScopedSettings {
 public:
  explicit ScopedSettings(std::string_view json) { base::Settings::Parse(json); }
  ~ScopedSettings() { base::Settings::Parse("{}"); }
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;
};

}  // namespace test
