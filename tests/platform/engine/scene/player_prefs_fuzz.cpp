// Each input is opened as the preferences file; the values that it gave, and one more, must then be
// saved and read back.

#include <stdexcept>

#include "base/file.h"
#include "platform/engine/scene/player_prefs.h"
#include "support/fuzz/fuzz.h"
#include "support/temp_folder.h"

using OrvanEngine::PlayerPrefs;

namespace {

const std::string& PrefsFile() {
  static const test::TempFolder folder;
  static const std::string path = folder / "prefs";
  return path;
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  PlayerPrefs::Open(PrefsFile());
  PlayerPrefs::SetInt("level", 12);
  PlayerPrefs::SetFloat("volume", 0.75f);
  PlayerPrefs::SetString("name", "\xE4\xB8\xAD");
  PlayerPrefs::SetString("", "");
  PlayerPrefs::Save();
  return {base::ReadFile(PrefsFile()).value()};
}

void fuzz::Run(base::ByteView input) {
  base::WriteFileAtomically(PrefsFile(), input);
  PlayerPrefs::Open(PrefsFile());
  const std::string name = PlayerPrefs::GetString("name");
  const int level = PlayerPrefs::GetInt("level");
  PlayerPrefs::GetFloat("volume");
  PlayerPrefs::SetString("added", name);
  PlayerPrefs::Save();

  PlayerPrefs::Open(PrefsFile());
  if (PlayerPrefs::GetString("added") != name || PlayerPrefs::GetInt("level") != level) {
    throw std::logic_error("The preferences do not read back as they were saved");
  }
}
