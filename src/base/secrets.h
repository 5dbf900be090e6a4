#pragma once

#include <string>
#include <string_view>

namespace base {

/// What stands in a log line in place of a secret.
inline constexpr std::string_view kMaskedSecret = "***";

/// Keeps a token or a key out of every later log line, whoever writes it. Any thread may call this.
/// A text too short to tell from ordinary words is ignored.
void HideFromLog(std::string secret);

}  // namespace base
