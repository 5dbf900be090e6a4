#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

/// Percent-encodes every byte but RFC 3986's unreserved characters: for a value within a URL.
std::string EscapeUrlData(std::string_view text);

/// As EscapeUrlData, but the reserved characters, which give a URL its structure, stay.
std::string EscapeUrl(std::string_view text);

/// Percent-encodes only what cannot go on the wire: blanks, control characters and non-ASCII bytes.
std::string EscapeUnsendable(std::string_view url);

/// Decodes the percent escapes. Ill-formed ones stay as they are.
std::string UnescapeUrl(std::string_view text);

/// The fields of an HTML form: names and values, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// The body of an application/x-www-form-urlencoded post.
std::string EncodeForm(const FormFields& fields);

}  // namespace base
