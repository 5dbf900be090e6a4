/*
 * SetString escapes a text and GetString undoes it, so the two must be used as a pair.
 */
#include "resources/settings/player_prefs_ex.h"

#include "base/http/url.h"

namespace client {

void PlayerPrefsEx::SetString(const std::string& key, const std::string& str) {
  Store::SetString(key, base::EscapeUrl(str));
}

std::string PlayerPrefsEx::GetString(const std::string& key) {
  return base::UnescapeUrl(Store::GetString(key));
}

}  // namespace client
