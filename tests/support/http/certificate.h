#pragma once

#include <string>

namespace test {

/// Writes a fresh key, and a certificate for 127.0.0.1 that it signed itself, as PEM files.
void WriteSelfSignedCertificate(const std::string& certificate_path, const std::string& key_path);

}  // namespace test
