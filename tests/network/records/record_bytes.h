#pragma once

#include <string>

#include "support/network/frames.h"

namespace test {

inline std::string Sized(std::string_view bytes) {
  return Words({static_cast<std::uint32_t>(bytes.size())}) + std::string(bytes);
}

inline std::string Record(std::uint32_t id, std::string_view body) {
  return Words({id}) + Sized(body);
}

/// The header "md5", and the enter data "enter".
inline std::string RecordStart(std::uint32_t count) {
  return Sized("md5") + Words({count}) + Record(103011, "enter");
}

}  // namespace test
