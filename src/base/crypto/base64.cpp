/*
 * Converts between bytes and Base64 through OpenSSL's block functions, sizing the output
 * beforehand and checking the text's shape before decoding.
 */
#include "base/crypto/base64.h"

#include <algorithm>

#include <openssl/evp.h>

#include "base/bytes.h"
#include "base/error.h"

namespace base {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::uint8_t* Writable(std::string& text) { return reinterpret_cast<std::uint8_t*>(text.data()); }

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  // Every started group of three bytes takes four digits: 4 bytes give (4 + 2) / 3 * 4 = 8.
  // OpenSSL also writes a zero after them, which falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Writable(text), AsBytes(bytes).data(), static_cast<int>(bytes.size()));
  return text;
}

std::string DecodeBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL takes "=" for a zero wherever it stands, so the shape is checked here.
  const std::size_t data_end = std::min(digits.find_first_not_of(kAlphabet), digits.size());
  // Everything from the first character outside the alphabet on, so a stray character or a digit
  // after "=" lands here and fails the test below.
  const std::string_view padding = std::string_view(digits).substr(data_end);
  if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
    Fail("The text is not Base64");
  }

  std::string bytes(digits.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Writable(bytes), AsBytes(digits).data(), static_cast<int>(digits.size()));
  // OpenSSL counts padding as zero bytes: "QQ==" decodes to 3 bytes, of which 3 - 2 = 1 is kept.
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

}  // namespace base
