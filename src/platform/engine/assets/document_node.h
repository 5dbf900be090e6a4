#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace OrvanEngine {

/// A value in a JSON document that knows its place, so that every complaint can name it.
/// Asking for a kind that the value is not is such a complaint. The document must outlive it.
class DocumentNode {
 public:
  explicit DocumentNode(const nlohmann::json& root) : value_(&root) {}

  const nlohmann::json& json() const { return *value_; }

  /// The name of a member of an object.
  const std::string& key() const { return key_; }

  bool Flag() const;
  std::int64_t Integer(std::int64_t least, std::int64_t most) const;
  double Number() const;  ///< Also the texts "Infinity" and "-Infinity".
  const std::string& Text() const;
  std::vector<DocumentNode> Elements() const;
  std::vector<DocumentNode> Members() const;
  std::optional<DocumentNode> Member(const std::string& key) const;

  /// Throws an Error such as "children[2].components[0].speed: expected a number".
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  DocumentNode Child(const nlohmann::json& value, std::string key, const std::string& step) const;

  const nlohmann::json* value_;
  std::string key_;
  std::string path_;
  int depth_ = 0;
};

}  // namespace OrvanEngine
