#include "platform/android/java_value.h"

#include "platform/android/java_bridge.h"

namespace OrvanEngine {

JavaValue::JavaValue(const JavaObject& object) {
  if (object) value_ = Instance{object.class_name()};
}

std::string JavaValue::ToString() const {
  struct Printer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(std::int32_t value) const { return std::to_string(value); }
    std::string operator()(std::int64_t value) const { return std::to_string(value); }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const base::Bytes& bytes) const {
      return fmt::format("byte[{}]", bytes.size());
    }
    std::string operator()(const Instance& object) const { return object.class_name; }
  };
  return std::visit(Printer(), value_);
}

}  // namespace OrvanEngine
