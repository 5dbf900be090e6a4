/*
 * Writes each input to a file and runs it through the signature check and the zip reader, one
 * independent of the other. Both may refuse it with base::Error; any other exception escapes and
 * ends the run.
 */
#include "base/crypto/ed25519.h"
#include "base/error.h"
#include "resources/update/update_signature.h"
#include "resources/update/zip_reader.h"
#include "support/fuzz/fuzz.h"
#include "support/resources/update_signer.h"
#include "support/resources/zip_file.h"
#include "support/temp_folder.h"

std::vector<base::Bytes> fuzz::Seeds() {
  const test::ZipEntries entries{
      {"123", std::string(300, 'x')}, {"Movie/", ""}, {"Movie/a.mp4", "film"}};
  return {base::ToBytes(test::ZipOf(entries)), base::ToBytes(test::ZipOf(entries, false)),
          base::ToBytes(test::UpdateSigner::Sign(test::ZipOf(entries)))};
}

void fuzz::Run(base::ByteView input) {
  // The folder and key are made once and shared by all runs, which overwrite the same file.
  static const test::TempFolder folder;
  static const std::string key = base::Ed25519PublicKeyOf(test::UpdateSigner::private_key());
  const std::string path = folder.Write("archive.zip", base::AsText(input));
  try {
    client::VerifyUpdateArchive(path, key);
  } catch (const base::Error&) {
    // As a damaged archive is refused.
  }
  try {
    client::ZipReader archive(path);
    for (std::size_t entry = 0; entry < archive.entry_count(); ++entry) {
      archive.Name(entry);
      // The checksum is discarded; it is there to touch every byte that was read.
      base::Crc32c(archive.Read(entry));
    }
  } catch (const base::Error&) {
    // The one right way to refuse an archive.
  }
}
