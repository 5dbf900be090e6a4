/*
 * Writes one error line, led by the culprit's class if given.
 */
#include "base/guarded.h"

#include "base/log.h"

namespace base {

void LogFailure(const HostObject* culprit, const std::exception& failure) {
  LogError("{}{}", culprit ? culprit->TypeName() + ": " : "", failure.what());
}

}  // namespace base
