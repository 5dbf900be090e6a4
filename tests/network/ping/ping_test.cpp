/*
 * Drives the ping timer in frames of a quarter second and checks what the scripts are told and
 * when. The traffic meter at the end is tested on the same clock, with byte counts supplied by a
 * Java class defined in the test.
 */
#include "network/ping/net_counter.h"
#include "network/ping/ping_manager.h"
#include "platform/android/java_runtime.h"
#include "support/resources/test_device.h"
#include "support/script-notes/noting_scripts_test.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PingTest : public test::NotingScriptsTest {
 protected:
  PingTest() { vm.Run("Client.SendPing, Client.PingTimeOut = Noter('ping'), Noter('timeout')"); }

  /// What the scripts are told in that many seconds.
  std::vector<std::string> Pass(double seconds) {
    // A quarter is exact in binary, so the countdown gathers no rounding error.
    for (; seconds > 0; seconds -= 0.25) {
      RunFrames(1, 0.25);
      ping.UpdatePingServer();
    }
    return TakeNotes();
  }

  PingManager ping;
};

TEST_F(PingTest, EachPingCarriesTheArrivalTimeOfTheLastReply) {
  EXPECT_THAT(Pass(10), IsEmpty());
  ping.PausePing(false);
  EXPECT_THAT(Pass(2.5), ElementsAre("ping 0"));

  RunFrames(1, 0.1);
  // The reply arrives after 100 milliseconds and is handled at 120. HandlePing returns the later
  // figure, but the next ping carries the earlier one.
  ping.RecPing();
  RunFrames(1, 0.02);
  EXPECT_EQ(ping.HandlePing(), 120);
  EXPECT_EQ(ping.get_netPing(), 120);
  EXPECT_THAT(Pass(2.5), ElementsAre("ping 100"));
}

TEST_F(PingTest, SilenceTimesOutOnceAndALateReplyDoesNotDoubleThePings) {
  ping.ClearPing(8);
  // A limit of 0 leaves the 8 seconds in force, as the timeout at 8.25 shows.
  ping.ClearPing(0);
  EXPECT_THAT(Pass(10.25), ElementsAre("ping 0"));
  EXPECT_THAT(Pass(0.25), ElementsAre("timeout 8.25"));

  ping.HandlePing();
  EXPECT_THAT(Pass(2.25), IsEmpty());
  EXPECT_THAT(Pass(6), ElementsAre("ping 0"));
}

TEST_F(PingTest, TrafficRatesChangeOncePerSecond) {
  const test::TestDevice device;
  std::int64_t bytes = 0;
  OrvanEngine::JavaRuntime::Define("com.example.callandroid.CallMethod")
      .Method("getAppTxBytes", [&](std::string) { return bytes; })
      .Method("getAppRxBytes", [&](std::string) { return 3 * bytes; });
  NetCounter::GetNetRate();
  Pass(2);
  NetCounter::GetNetRate();

  bytes = 4096;
  Pass(0.75);
  // Less than a second after the last measurement, the old rate is returned.
  EXPECT_EQ(NetCounter::GetNetRate().send, 0);
  Pass(1.25);
  // The 4096 bytes are spread over 0.75 + 1.25 seconds, which gives 2048 a second, or 2 KiB.
  EXPECT_FLOAT_EQ(NetCounter::GetNetRate().send, 2);
  EXPECT_FLOAT_EQ(NetCounter::GetNetRate().receive, 6);
}

}  // namespace
}  // namespace client
