#pragma once

#include <memory>
#include <string>

#include "base/bytes.h"

namespace OrvanEngine {

/// Where an MP4 file is.
struct MovieSource {
  std::string path;                          ///< With `bytes`, only a name for the log.
  std::shared_ptr<const base::Bytes> bytes;  ///< The file itself, if it is in memory.
};

}  // namespace OrvanEngine
