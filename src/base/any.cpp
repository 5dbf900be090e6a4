/*
 * Implements the copying, moving, comparing and reading of a tagged union. The order of Kind
 * carries meaning: kinds from kObject up own something to release, and those from kFloat up to
 * kObject keep their value in real_. Each function therefore tests for text and object before it
 * compares with kFloat. The As template in the header ends in the To... readers here, which report
 * a mismatch through FailKind.
 */
#include "base/any.h"

#include "base/error.h"

Any::Any(const Any& other) {
  if (other.kind_ == Kind::kString) {
    SetText(other.text_);
  } else if (other.kind_ == Kind::kObject) {
    SetObject(other.object_);
  } else if (other.kind_ >= Kind::kFloat) {
    // Text and objects were handled above, so this leaves kFloat and kDouble. For a null source no
    // branch runs, and kind_ keeps its initial kNull.
    kind_ = other.kind_;
    real_ = other.real_;
  } else if (!other.is_null()) {
    SetInteger(other.kind_, other.integer_);
  }
}

bool Any::operator==(const Any& other) const {
  // Numbers are not converted first: a kInt32 1 differs from a kInt64 1.
  if (kind_ != other.kind_) return false;
  if (kind_ == Kind::kString) return text_ == other.text_;
  if (kind_ == Kind::kObject) return object_ == other.object_;
  if (kind_ >= Kind::kFloat) return real_ == other.real_;
  return is_null() || integer_ == other.integer_;
}

std::string Any::ToString() const {
  switch (kind_) {
    case Kind::kBool:
      return base::FormatBool(integer_ != 0);
    case Kind::kInt32:
    case Kind::kInt64:
      return std::to_string(integer_);
    case Kind::kFloat:
      return base::FormatNumber(static_cast<float>(real_));
    case Kind::kDouble:
      return base::FormatNumber(real_);
    case Kind::kObject:
      return object_->is_destroyed() ? "null" : object_->ToString();
    default:
      return ToText();
  }
}

void Any::ReleaseOwned() {
  // Clear calls this for kObject and kString alone, so whatever is not text is an object. The kind
  // becomes null first, so this already reads as null while the reference is given up.
  if (std::exchange(kind_, Kind::kNull) == Kind::kString) {
    std::destroy_at(&text_);
  } else {
    object_->RemoveReference();
  }
}

// Expects this to own nothing: it overwrites the union without releasing, so assignment calls
// Clear first.
void Any::TakeFrom(Any& other) {
  kind_ = other.kind_;
  if (kind_ == Kind::kString) {
    // The other keeps its kind and a moved-from string, which its own destructor ends.
    std::construct_at(&text_, std::move(other.text_));
  } else if (kind_ == Kind::kObject) {
    object_ = other.object_;
    // The reference passes over without a change of count, so the other must forget it or it would
    // be released twice.
    other.kind_ = Kind::kNull;
  } else if (kind_ >= Kind::kFloat) {
    real_ = other.real_;
  } else if (!is_null()) {
    integer_ = other.integer_;
  }
}

bool Any::ToBool() const {
  if (kind_ > Kind::kBool) FailKind("a boolean");
  return !is_null() && integer_ != 0;
}

std::int64_t Any::ToInteger() const {
  if (kind_ == Kind::kInt32 || kind_ == Kind::kInt64) return integer_;
  // Goes through ToReal, so null gives 0 and a fraction is dropped.
  return base::Truncate<std::int64_t>(ToReal());
}

double Any::ToReal() const {
  if (kind_ == Kind::kFloat || kind_ == Kind::kDouble) return real_;
  if (kind_ == Kind::kInt32 || kind_ == Kind::kInt64) return static_cast<double>(integer_);
  if (!is_null()) FailKind("a number");
  return 0;
}

const std::string& Any::ToText() const {
  // Static, because the caller receives a reference that must outlive this call.
  static const std::string kEmpty;
  if (kind_ == Kind::kString) return text_;
  if (!is_null()) FailKind("a text");
  return kEmpty;
}

HostObject* Any::ToObject(const base::TypeInfo* wanted) const {
  if (is_null()) return nullptr;
  // The kind is tested before object_ is read, as another kind has no valid pointer there. A
  // destroyed object of the wrong class still fails here, before it can read as null below.
  if (kind_ != Kind::kObject || !wanted || !object_->type().IsA(*wanted)) {
    FailKind(wanted ? wanted->name : "an object of a class without a description");
  }
  return object_->is_destroyed() ? nullptr : object_;
}

void Any::FailKind(std::string_view wanted) const {
  // In the order of Kind.
  constexpr const char* kNames[] = {"nothing",  "a boolean", "a number", "a 64-bit id",
                                    "a number", "a number",  "",         "a text"};
  base::Fail("Expected {}, but got {}", wanted,
             object() ? object_->TypeName() : kNames[static_cast<std::size_t>(kind_)]);
}
