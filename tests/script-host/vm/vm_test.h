#pragma once

#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/script/script_vm.h"

namespace client {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// A fresh VM. An error line that the test does not take fails it.
class VmTest : public testing::Test {
 protected:
  ~VmTest() override { EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()); }

  test::LogCapture log;
  test::ScriptVm vm;
};

}  // namespace client
