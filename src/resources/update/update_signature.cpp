/*
 * Signs update archives and version texts with Ed25519, and checks such signatures. An archive
 * carries its version and signature in the zip comment, a text its signature as the last line.
 * Each signing function builds the same message as its checking counterpart, so the two sides must
 * change together. A check hands back the signed version or body only once the signature holds,
 * and fails otherwise.
 */
#include "resources/update/update_signature.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "base/bytes.h"
#include "base/crypto/base64.h"
#include "base/crypto/digest.h"
#include "base/crypto/ed25519.h"
#include "base/error.h"
#include "base/file.h"
#include "base/settings.h"

namespace client {
namespace {

// These open the signed messages and keep the two kinds apart, so a signature made for a text does
// not hold for an archive. Changing either voids the signatures already made with it.
constexpr std::string_view kArchiveContext = "skirmish update archive\n";
constexpr std::string_view kTextContext = "skirmish version text\n";
constexpr std::string_view kCommentMark = "skirmish-update ";
constexpr std::string_view kLineMark = "signature ";
constexpr std::size_t kLargestVersion = 64;

// The zip end record: its mark, 16 bytes, then the comment's length and the comment.
constexpr std::string_view kEndMark("PK\5\6", 4);
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kCommentLengthAt = 20;
constexpr std::size_t kBlockSize = 1 << 20;

// One to 64 visible ASCII characters. A space ends the version in the comment and a newline ends
// it in the signed message, so neither may occur inside it.
bool IsVersion(std::string_view version) {
  return !version.empty() && version.size() <= kLargestVersion &&
         std::ranges::all_of(version, [](char c) { return c > ' ' && c < 127; });
}

std::string ArchiveMessage(std::string_view version, std::string_view digest) {
  return fmt::format("{}{}\n{}", kArchiveContext, version, digest);
}

std::string Comment(std::string_view version, std::string_view signature) {
  return fmt::format("{}{} {}", kCommentMark, version, base::EncodeBase64(signature));
}

void CheckSignature(const std::string& message, std::string_view encoded,
                    std::string_view public_key, std::string_view what) {
  std::string signature;
  try {
    signature = base::DecodeBase64(encoded);
  } catch (const base::Error&) {
    base::Fail("{}'s signature is not Base64", what);
  }
  if (!base::VerifyEd25519(message, signature, public_key)) {
    base::Fail("{} is not signed by the key of {}", what, kUpdateKeySetting);
  }
}

std::span<std::uint8_t> Writable(std::string& bytes) {
  return {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()};
}

std::uint16_t ReadLittle16(std::string_view bytes) {
  return static_cast<std::uint8_t>(bytes[0]) | static_cast<std::uint8_t>(bytes[1]) << 8;
}

/// The end of an archive file: the comment, which must be the file's last bytes, and where it
/// begins. The last end mark is the one that zip readers find.
struct Tail {
  std::string comment;
  std::uint64_t comment_at = 0;
};

Tail ReadTail(const base::File& file) {
  const std::uint64_t size = file.Size();
  // The comment's length has 16 bits, so the record begins at most 22 + 65535 = 65557 bytes before
  // the file's end. A shorter file is read whole.
  constexpr std::size_t kLongestTail = kEndRecordSize + 0xFFFF;
  std::string tail(std::min<std::uint64_t>(size, kLongestTail), '\0');
  file.ReadAt(size - tail.size(), Writable(tail));
  const std::size_t end = tail.rfind(kEndMark);
  if (end == std::string::npos || tail.size() - end < kEndRecordSize) {
    base::Fail("The update archive has no zip end record");
  }
  const std::size_t comment_at = end + kEndRecordSize;
  // With 100000 bytes and a comment of 110, the mark lies at 65425 in the tail and the comment at
  // 65447. The stored length must equal 65557 - 65447 = 110, and comment_at becomes 99890 in the
  // file.
  if (ReadLittle16(std::string_view(tail).substr(end + kCommentLengthAt)) !=
      tail.size() - comment_at) {
    base::Fail("The update archive does not end with its zip comment");
  }
  return {tail.substr(comment_at), size - (tail.size() - comment_at)};
}

std::string DigestOf(const base::File& file, std::uint64_t length) {
  base::Sha512 digest;
  std::string block(kBlockSize, '\0');
  for (std::uint64_t done = 0; done < length;) {
    // Cut to what is left, since a full block could run past `length` into the comment, which
    // holds the signature and so cannot be part of what is signed.
    const std::size_t part = std::min<std::uint64_t>(block.size(), length - done);
    file.ReadAt(done, Writable(block).first(part));
    digest.Add(std::string_view(block).substr(0, part));
    done += part;
  }
  return digest.Finish();
}

}  // namespace

std::string UpdatePublicKey() {
  const std::string encoded = base::Settings::Text(kUpdateKeySetting);
  if (encoded.empty()) {
    base::Fail("No update can be installed: the package has no setting {}", kUpdateKeySetting);
  }
  std::string key;
  try {
    key = base::DecodeBase64(encoded);
  } catch (const base::Error&) {
  }
  // Text that is no Base64 leaves the key empty, so this one test reports it along with keys of a
  // wrong length.
  if (key.size() != 32) base::Fail("The setting {} is no Ed25519 key", kUpdateKeySetting);
  return key;
}

std::string SignUpdateArchive(std::string_view zip, std::string_view version,
                              std::string_view private_key) {
  if (!IsVersion(version)) base::Fail("\"{}\" is no version for an update", version);
  // The end record has to be the last 22 bytes, with a comment length of 0, so that the comment
  // can simply be appended. The size test comes first to keep the substr calls in range.
  if (zip.size() < kEndRecordSize ||
      !zip.substr(zip.size() - kEndRecordSize).starts_with(kEndMark) ||
      ReadLittle16(zip.substr(zip.size() - 2)) != 0) {
    base::Fail("Only a zip archive without a comment can be signed");
  }
  // The comment's length is signed too, and the Base64 text of a signature has a fixed length.
  const std::size_t comment_size = Comment(version, std::string(64, '\0')).size();
  std::string prefix(zip);
  // Low byte first, as ReadLittle16 reads it: a comment of 110 bytes is stored as 0x6E, 0x00. This
  // precedes the digest, because the check hashes the file up to its comment with the length
  // already filled in.
  prefix[prefix.size() - 2] = static_cast<char>(comment_size & 0xFF);
  prefix[prefix.size() - 1] = static_cast<char>(comment_size >> 8);
  base::Sha512 digest;
  digest.Add(prefix);
  const std::string signature =
      base::SignEd25519(ArchiveMessage(version, digest.Finish()), private_key);
  return prefix + Comment(version, signature);
}

std::string VerifyUpdateArchive(const std::string& path, std::string_view public_key) {
  return VerifyUpdateArchive(base::File(path, base::File::Mode::kRead), public_key);
}

std::string VerifyUpdateArchive(const base::File& file, std::string_view public_key) {
  const Tail tail = ReadTail(file);
  const std::string_view comment = tail.comment;
  if (!comment.starts_with(kCommentMark)) base::Fail("The update archive is not signed");
  const std::string_view fields = comment.substr(kCommentMark.size());
  const std::size_t space = fields.find(' ');
  const std::string_view version = fields.substr(0, space);
  // Without a space, npos + 1 would wrap to 0 and the signature would be read from the version's
  // start, so this test must stay ahead of the substr below.
  if (space == std::string_view::npos || !IsVersion(version)) {
    base::Fail("The update archive's signature names no version");
  }
  CheckSignature(ArchiveMessage(version, DigestOf(file, tail.comment_at)), fields.substr(space + 1),
                 public_key, "The update archive");
  return std::string(version);
}

std::string SignVersionText(std::string_view text, std::string_view private_key) {
  std::string body(text);
  // The newline gives the signature a line of its own and is signed with the body, so a text
  // without one comes back from VerifyVersionText with it added. An empty text stays empty.
  if (!body.empty() && !body.ends_with('\n')) body += '\n';
  const std::string signature = base::SignEd25519(std::string(kTextContext) + body, private_key);
  return fmt::format("{}{}{}\n", body, kLineMark, base::EncodeBase64(signature));
}

std::string VerifyVersionText(std::string_view text, std::string_view public_key) {
  std::string_view rest = text;
  while (rest.ends_with('\n') || rest.ends_with('\r')) rest.remove_suffix(1);
  const std::size_t line_at = rest.rfind('\n') + 1;  // 0 when it is the only line.
  const std::string_view line = rest.substr(line_at);
  if (!line.starts_with(kLineMark)) base::Fail("The version text is not signed");
  // Cut from the text as received, with its last newline and any carriage returns, because the
  // signature covers these exact bytes. Only line ends after the signature are ignored.
  const std::string body(text.substr(0, line_at));
  CheckSignature(std::string(kTextContext) + body, line.substr(kLineMark.size()), public_key,
                 "The version text");
  return body;
}

}  // namespace client
