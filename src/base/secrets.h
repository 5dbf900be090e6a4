#pragma once

#include <string>
#include <string_view>

namespace base {

/// What stands in a log line in place of a secret.
inline constexpr std::string_view kMaskedSecret = "***";

/// Keeps a token or a key out of every later log line, whoever writes it. Any thread may call this.
/// A text too short to tell from ordinary words is ignored.
void HideFromLog(std::string secret);

/// Whether the name of a value, such as "accessToken", "app_key", "appkey", "sessionId" or "sign",
/// says that the value is a secret: a token, password, session, ticket, signature, secret or key.
/// Names in which such a word is only a part of another, as "keyboard" or "signal", do not.
bool NamesSecret(std::string_view name);

/// The text with the value of every `name: value` and `name=value` whose name NamesSecret masked,
/// whatever its length: for lines that hold JSON, escaped JSON, a query or a form. A quoted value
/// keeps its quotes, and null stays as it is. A value that is an object or an array is masked
/// whole. So are the value of a URL-encoded pair, as `token%3Dabc`, up to the encoded separator
/// that ends it; the text of an element such as `<token>abc</token>`; and the credentials of an
/// `Authorization` header, after the scheme that it names, as in `Authorization: Bearer ***`.
std::string MaskSecretValues(std::string_view text);

}  // namespace base
