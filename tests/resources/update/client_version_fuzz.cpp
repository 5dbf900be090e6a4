// Each input is read as the line of the platform configuration that names the package's version,
// and as the text of the stored version file, both as it lies and as the update script would have
// encrypted it; whatever version comes out is compared with others.

#include <stdexcept>

#include "resources/update/client_version.h"
#include "script-host/encoding/lua_sec.h"
#include "support/fuzz/fuzz.h"
#include "support/scoped_settings.h"
#include "support/temp_folder.h"

namespace {

constexpr std::string_view kKey = "12345678";

/// The stored version that the file of those bytes gives.
std::optional<std::string> StoredVersion(std::string_view file) {
  static const test::ScopedSettings settings(R"({"update": {"versionKey": "12345678"}})");
  static const test::TempFolder folder;
  return client::GetClientVersion(folder.Write("version", file));
}

void Compare(const std::optional<std::string>& stored) {
  for (const std::string_view packaged : {"1.0.1", "0.0.0", "99.99.99", "1.0"}) {
    client::CompareVersion(stored, packaged);
    if (stored) client::CompareVersion(std::nullopt, *stored);
  }
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  return {base::ToBytes("GameDefine_isDebug = false\nGameDefine_version = \"1.2.3\"\n"),
          base::ToBytes("GameDefine_version = 1.2.3.4"), base::ToBytes("1.0.1"),
          base::ToBytes("10.-1.x")};
}

void fuzz::Run(base::ByteView input) {
  const std::string_view text = base::AsText(input);
  const std::optional<std::string> packaged = client::AnalysisPlatformCfg(text);
  if (packaged && client::CompareVersion(*packaged, *packaged)) {
    throw std::logic_error("The package's version is older than itself");
  }
  Compare(packaged);
  Compare(StoredVersion(text));
  Compare(StoredVersion(client::LuaSec::EncryDESString(text, kKey)));
}
