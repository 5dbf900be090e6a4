/*
 * InitScreenType takes the type from the preferences, and SetScreenType can replace it later.
 * CorrectDefaultScreenType acts after a stored type was loaded, and changes m_ScreenType but not
 * the preferences, so it has to be called again in each run.
 */
#include "resources/settings/game_settings.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "resources/device/plugin_tool.h"
#include "resources/settings/player_prefs_ex.h"

namespace client {
namespace {

constexpr int kNotChosen = -1;
constexpr int kPlainScreen = 0;
constexpr int kFirstNotchedLayout = 1;
constexpr int kSecondNotchedLayout = 2;

}  // namespace

void GameSettings::InitScreenType() {
  const int stored = GetPlayerPrefScreenType();
  // This turns away -1, for no choice, and strays such as 3; the type in force then stays as it
  // was.
  if (stored < kPlainScreen || stored > kSecondNotchedLayout) return;
  isDefaultScreenType = true;
  m_ScreenType = stored;
}

int GameSettings::GetPlayerPrefScreenType() const {
  return PlayerPrefsEx::GetIntWithDefault(str_ScreenType, kNotChosen);
}

void GameSettings::SetScreenType(int sType, bool bPlayerSetting) {
  m_ScreenType = sType;
  if (bPlayerSetting) PlayerPrefsEx::SetInt(str_ScreenType, sType);
}

int GameSettings::CorrectDefaultScreenType(const std::string& models) {
  if (!isDefaultScreenType || m_ScreenType != kFirstNotchedLayout || models.empty()) {
    return m_ScreenType;
  }
  const std::optional<std::string> model = PluginTool::SharedInstance()->GetPhoneModel();
  base::LogMessage("[GameSettings] CorrectDefaultScreenType phoneModel : {}", model.value_or(""));
  // The model must equal a whole entry: "A1" does not match the list "A10,B2".
  if (model && std::ranges::count(base::Split(models, ','), *model) > 0)
    m_ScreenType = kPlainScreen;
  return m_ScreenType;
}

}  // namespace client
