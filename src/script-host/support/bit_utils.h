#pragma once

#include "base/types/annotations.h"

namespace client {

/// Single bits of a 32-bit value, which Lua 5.1 has no operators for. Positions wrap at 32.
class SK_STATIC BitUtils {
 public:
  static int Set(int value, int pos) { return value | Bit(pos); }
  static int Clear(int value, int pos) { return value & ~Bit(pos); }
  static bool isSet(int value, int pos) { return (value & Bit(pos)) != 0; }

 private:
  static int Bit(int pos) { return 1 << (pos & 31); }
};

}  // namespace client
