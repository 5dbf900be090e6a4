#include "ui/panels/panel_vertex_buffer.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "resources/log/qv_debug.h"

namespace client {
namespace {

constexpr int kStep = 60;
constexpr int kLargestStepped = 40 * kStep;
constexpr int kSuspiciousSize = 30000;

}  // namespace

// As each caller is done before the next, all sizes can be views of one array that only grows.
std::span<int> PanelVertexBuffer::GetBuffer(int sizeNeed) {
  static std::vector<int> memory(kLargestStepped);
  if (sizeNeed > kSuspiciousSize)
    QVDebug::LogWarning(fmt::format(" Size Too Larger : {}", sizeNeed));
  const std::size_t length =
      sizeNeed > kLargestStepped ? sizeNeed : (std::max(sizeNeed, 1) + kStep - 1) / kStep * kStep;
  if (memory.size() < length) memory.resize(length);
  return {memory.data(), length};
}

}  // namespace client
