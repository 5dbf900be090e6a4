#pragma once

#include <string>

#include "base/types/annotations.h"

namespace OrvanEngine {

/// What scripts ask about the device in order to choose their quality settings and fill reports.
class SK_STATIC SystemInfo {
 public:
  /// The system's name and release.
  static std::string get_operatingSystem();

  /// The product name that the firmware gives, or "Desktop".
  static std::string get_deviceModel();

  /// The processor architecture, as "aarch64".
  static std::string get_processorType();
  static int get_processorCount();

  /// In mebibytes.
  static int get_systemMemorySize();
};

}  // namespace OrvanEngine
