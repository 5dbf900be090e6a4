#include "base/crypto/prepare_crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace base {

void PrepareCrypto() {
  OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
  // A fetch makes and keeps the methods of every algorithm of its kind, which later fetches find.
  EVP_CIPHER_free(EVP_CIPHER_fetch(nullptr, "DES-EDE3-CBC", nullptr));
  EVP_KEYMGMT_free(EVP_KEYMGMT_fetch(nullptr, "ED25519", nullptr));
  EVP_SIGNATURE_free(EVP_SIGNATURE_fetch(nullptr, "ED25519", nullptr));
}

}  // namespace base
