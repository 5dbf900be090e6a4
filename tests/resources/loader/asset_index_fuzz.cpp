// Each input is read as the pack's index of assets, whose every entry must then name its own file.

#include <stdexcept>

#include "resources/loader/asset_index.h"
#include "support/fuzz/fuzz.h"

std::vector<base::Bytes> fuzz::Seeds() {
  return {base::ToBytes("ui\n\tui/a|.png\n\tui/b|.prefab\nsounds\n\tsounds/hit|.ogg\n"),
          base::ToBytes("\xEF\xBB\xBF\tstray|.txt\rui\r\n\tui/a|.png\n\tno bar\n\ta|b|c\n\tui/a|")};
}

void fuzz::Run(base::ByteView input) {
  for (const auto& [name, node] : client::ParseAssetIndex(base::AsText(input))) {
    if (!node.name_.starts_with(name)) throw std::logic_error("An asset's file is not its own");
  }
}
