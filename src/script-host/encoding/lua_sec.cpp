/*
 * Offers scripts DES encryption with a Base64 result, and the reverse. Decrypting undoes the two
 * steps in the opposite order, Base64 first, and needs the key that the text was encrypted with.
 */
#include "script-host/encoding/lua_sec.h"

#include "base/crypto/base64.h"
#include "base/crypto/des.h"
#include "script-host/vm/lua_wrapper.h"

namespace client {

void LuaSec::RegisterToLua(LuaState lua) {
  LuaWrapper::RegisterToLua(lua, "LuaSec",
                            {
                                {"EncryDES", Entry<&EncryDESString>},
                                {"DecryDES", Entry<&DecryDESString>},
                            });
}

std::string LuaSec::EncryDESString(std::string_view text, std::string_view key) {
  return base::EncodeBase64(base::EncryptDes(text, key));
}

std::string LuaSec::DecryDESString(std::string_view base64, std::string_view key) {
  return base::DecryptDes(base::DecodeBase64(base64), key);
}

}  // namespace client
