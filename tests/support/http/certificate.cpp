#include "support/http/certificate.h"

#include <memory>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "base/bytes.h"
#include "base/error.h"

namespace test {
namespace {

constexpr long kDay = 24 * 60 * 60;

template <class T, class Release>
auto Own(T* object, Release release) {
  if (!object) base::Fail("Cannot make a certificate");
  return std::unique_ptr<T, Release>(object, release);
}

auto OpenForWriting(const std::string& path) {
  return Own(BIO_new_file(path.c_str(), "w"), BIO_free);
}

}  // namespace

void WriteSelfSignedCertificate(const std::string& certificate_path, const std::string& key_path) {
  const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto certificate = Own(X509_new(), X509_free);
  X509_set_version(certificate.get(), X509_VERSION_3);
  // Valid from a day ago until a day from now, so the files have to be made anew rather than kept.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDay);
  X509_set_pubkey(certificate.get(), key.get());

  // This points into the certificate, which frees it, so it is not wrapped in Own.
  X509_NAME* const name = X509_get_subject_name(certificate.get());
  const base::ByteView common_name = base::AsBytes("Skirmish tests");
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, common_name.data(), common_name.size(), -1,
                             0);
  // A self-signed certificate names its own subject as the issuer.
  X509_set_issuer_name(certificate.get(), name);

  const auto address =
      Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
          X509_EXTENSION_free);
  // The certificate takes a copy, and `address` still frees its own.
  X509_add_ext(certificate.get(), address.get(), -1);
  // The signature covers the fields set above, so it has to come after them.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  // The temporary BIO lives until the end of the statement, which then flushes and closes the
  // file.
  PEM_write_bio_X509(OpenForWriting(certificate_path).get(), certificate.get());
  PEM_write_bio_PrivateKey(OpenForWriting(key_path).get(), key.get(), nullptr, nullptr, 0, nullptr,
                           nullptr);
}

}  // namespace test
