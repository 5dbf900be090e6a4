/*
 * Kills a process that keeps saving preferences, at ten different moments, and checks that the
 * file still opens with the values saved before.
 */
#include "platform/engine/scene/player_prefs.h"

#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/temp_folder.h"

namespace OrvanEngine {
namespace {

TEST(PlayerPrefs, SurviveAKillInTheMiddleOfAWrite) {
  const test::TempFolder folder;
  // Large, so that a write takes time, and with bytes that are not text and a zero at the end.
  const std::string bytes = std::string(200'000, '\xFF') + '\0';
  PlayerPrefs::Open(folder / "preferences");
  PlayerPrefs::SetString("bytes", bytes);
  PlayerPrefs::SetFloat("volume", 0.5f);
  PlayerPrefs::Save();

  for (int round = 0; round < 10; ++round) {
    const pid_t writer = fork();
    // Endless in the child, which the kill ends; the parent skips it.
    for (int i = 0; writer == 0; ++i) {
      PlayerPrefs::SetInt("count", i);
      PlayerPrefs::Save();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + 700 * round));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    PlayerPrefs::Open(folder / "preferences");
    ASSERT_TRUE(PlayerPrefs::GetString("bytes") == bytes);
    ASSERT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
}

}  // namespace
}  // namespace OrvanEngine
