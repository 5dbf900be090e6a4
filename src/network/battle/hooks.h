#pragma once

#include "base/types/annotations.h"

// Two entries that scripts may call. There is nothing for the host to do in either.

namespace client {

class SK_STATIC ChangeTimeScale {
 public:
  static void Create() {}
};

class SK_STATIC ClientSendMsg {
 public:
  static void Send() {}
};

}  // namespace client
