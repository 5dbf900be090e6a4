/*
 * Wraps a JSON value together with its path from the root, and checks the kind of value when it is
 * asked for. Elements, Members and Member hand out nodes through Child, which extends the path and
 * counts the depth. A mismatch ends in Fail, which puts the path before the problem.
 */
#include "platform/engine/assets/document_node.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/error.h"

namespace OrvanEngine {
namespace {

/// Documents are read recursively, and one from a damaged bundle must not overflow the stack.
constexpr int kDeepestNesting = 256;

}  // namespace

bool DocumentNode::Flag() const {
  if (!value_->is_boolean()) Fail("expected true or false");
  return value_->get<bool>();
}

std::int64_t DocumentNode::Integer(std::int64_t least, std::int64_t most) const {
  if (!value_->is_number_integer()) Fail("expected a whole number");
  const auto number = value_->get<std::int64_t>();
  if (number < least || number > most) Fail(fmt::format("expected {} to {}", least, most));
  return number;
}

double DocumentNode::Number() const {
  if (value_->is_number()) return value_->get<double>();
  // JSON has no number for infinity. Comparing a value of another kind with a text is simply
  // false, so it reaches Fail.
  if (*value_ == "Infinity") return HUGE_VAL;
  if (*value_ == "-Infinity") return -HUGE_VAL;
  Fail("expected a number");
}

const std::string& DocumentNode::Text() const {
  if (!value_->is_string()) Fail("expected a text");
  return value_->get_ref<const std::string&>();
}

std::vector<DocumentNode> DocumentNode::Elements() const {
  if (!value_->is_array()) Fail("expected an array");
  std::vector<DocumentNode> elements;
  for (const nlohmann::json& element : *value_) {
    elements.push_back(Child(element, "", fmt::format("[{}]", elements.size())));
  }
  return elements;
}

std::vector<DocumentNode> DocumentNode::Members() const {
  if (!value_->is_object()) Fail("expected an object");
  std::vector<DocumentNode> members;
  for (const auto& [key, value] : value_->items()) members.push_back(Child(value, key, "." + key));
  return members;
}

std::optional<DocumentNode> DocumentNode::Member(const std::string& key) const {
  if (!value_->is_object()) Fail("expected an object");
  const auto found = value_->find(key);
  // A member that is there but null still gives a node; only an absent one gives none.
  if (found == value_->end()) return std::nullopt;
  return Child(*found, key, "." + key);
}

void DocumentNode::Fail(std::string_view problem) const {
  if (path_.empty()) base::Fail("{}", problem);
  // The path ".children[2].speed" loses its leading dot, while "[2].speed", from an array at the
  // root, is kept whole.
  base::Fail("{}: {}", path_.substr(path_.starts_with('.') ? 1 : 0), problem);
}

DocumentNode DocumentNode::Child(const nlohmann::json& value, std::string key,
                                 const std::string& step) const {
  // The root has depth 0, so a node at depth 256 can still be read but can have no children.
  if (depth_ == kDeepestNesting) Fail("nested too deeply");
  DocumentNode child(value);
  child.key_ = std::move(key);
  child.path_ = path_ + step;
  child.depth_ = depth_ + 1;
  return child;
}

}  // namespace OrvanEngine
