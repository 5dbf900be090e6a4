// Each input is read as a saved file, scrambled or plain; and scrambled, it must read back as it
// was.

#include <stdexcept>

#include "script-host/encoding/encrypt_string_helper.h"
#include "support/fuzz/fuzz.h"

using client::EncryptStringHelper;

std::vector<base::Bytes> fuzz::Seeds() {
  return {base::ToBytes(EncryptStringHelper::encryptVersion100001({1, 2, 99998}, "{\"level\": 3}")),
          base::ToBytes(EncryptStringHelper::encryptVersion100001({-5, 0, 100006}, "")),
          base::ToBytes("plain text, no header")};
}

void fuzz::Run(base::ByteView input) {
  const std::string text = EncryptStringHelper::BytesToString(input);
  if (EncryptStringHelper::BytesToString(EncryptStringHelper::StringToBytes(text)) != text) {
    throw std::logic_error("A scrambled text does not read back");
  }
}
