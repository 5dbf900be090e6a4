#pragma once

#include <string>

#include "base/bytes.h"
#include "base/ref.h"

namespace client {

/// Turns texts into bytes and back. UTF-8, the form that texts have anyway, is the only encoding.
class Encoding : public HostObject {
 public:
  static Ref<Encoding> get_UTF8();

  int GetByteCount(const std::string& text) const { return static_cast<int>(text.size()); }

  /// In UTF-16 units, which is how servers limit the length of names.
  int GetCharCount(const std::string& text) const;

  base::Bytes GetBytes(const std::string& text) const { return base::ToBytes(text); }

  /// What is ill-formed becomes U+FFFD.
  std::string GetString(const base::Bytes& bytes) const;

 protected:
  Encoding() = default;
};

class UTF8Encoding final : public Encoding {
 public:
  UTF8Encoding() {}
};

}  // namespace client
