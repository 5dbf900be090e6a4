#pragma once

#include <utility>

#include <fmt/core.h>

#include "base/log.h"
#include "base/secrets.h"

// The log of the SDK bridges. What the SDKs and their services answer may hold a session, a ticket
// or a key anywhere, so every line is written with the values of its secrets masked.

namespace client {

template <class... Args>
void SdkLogMessage(fmt::format_string<Args...> format, Args&&... args) {
  base::WriteLog(base::LogLevel::kMessage,
                 base::MaskSecretValues(fmt::format(format, std::forward<Args>(args)...)));
}

template <class... Args>
void SdkLogError(fmt::format_string<Args...> format, Args&&... args) {
  base::WriteLog(base::LogLevel::kError,
                 base::MaskSecretValues(fmt::format(format, std::forward<Args>(args)...)));
}

}  // namespace client
