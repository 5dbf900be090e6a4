#pragma once

#include <exception>

#include "base/host_object.h"

namespace base {

/// Logs a failure as an error, naming the class of the object that it came out of, if any.
void LogFailure(const HostObject* culprit, const std::exception& failure);

/// Makes a call whose failure must not end the caller's round, and logs that failure instead.
/// `culprit` may be null; its memory must outlast the call.
template <class Call>
void Guarded(const HostObject* culprit, Call call) {
  try {
    call();
  } catch (const std::exception& failure) {
    LogFailure(culprit, failure);
  }
}

}  // namespace base
