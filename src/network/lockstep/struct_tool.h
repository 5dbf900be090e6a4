#pragma once

#include "base/bytes.h"

namespace client::LockStepSever {

/// Converts between a structure without arrays or texts and its bytes as they lie in memory.
struct StructTool {
  template <class T>
  static base::Bytes StructToBytes(const T& value) {
    base::Bytes bytes;
    base::ByteWriter(bytes).Write(value);
    return bytes;
  }

  /// Throws when there are too few bytes.
  template <class T>
  static T BytesToStuct(base::ByteView bytes) {
    return base::ByteReader(bytes).Read<T>();
  }
};

}  // namespace client::LockStepSever
