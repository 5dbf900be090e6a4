#pragma once

#include <iterator>
#include <vector>

#include "base/any.h"
#include "base/error.h"
#include "resources/log/qv_debug.h"

namespace client {

/// A table's cell as the type of its column, or `T()` for a null one. Any other type throws.
template <class T>
T CastCell(const Any& cell) {
  if (cell.is_null()) return T();
  if (cell.kind() != Any(T()).kind()) base::Fail("Invalid cast of the cell {}", cell.ToString());
  return cell.As<T>();
}

/// One row of a data table, decoded.
class WDBSheetLine : public HostObject {
 public:
  SK_TRANSIENT std::vector<Any> m_Line;

  /// Null for a field out of range.
  Any GetData(int field) const { return Has(field) ? m_Line[field] : Any(); }

  /// `T()`, with a warning, for a field out of range.
  template <class T>
  T GetData(int field) const {
    if (!Has(field)) QVDebug::LogWarning(fmt::format("lineData.GetData:{} error!", field));
    return CastCell<T>(GetData(field));
  }

 private:
  bool Has(int field) const { return field >= 0 && field < std::ssize(m_Line); }
};

}  // namespace client
