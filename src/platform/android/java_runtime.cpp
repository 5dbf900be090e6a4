#include "platform/android/java_runtime.h"

#include "base/immortal.h"

namespace OrvanEngine {
namespace {

struct Runtime {
  base::TextMap<JavaClassDefinition> classes;
  Event<const JavaCall&> calling;
};

Runtime& TheRuntime() { return base::Immortal<Runtime>(); }

}  // namespace

JavaClassDefinition::JavaClassDefinition(std::string name) : name_(std::move(name)) {
  Accept({kConstructor});
}

JavaClassDefinition& JavaClassDefinition::Answer(std::string_view method, JavaValue answer) {
  return SetBody(method, [answer = std::move(answer)](const JavaArguments&) { return answer; });
}

JavaClassDefinition& JavaClassDefinition::Accept(std::initializer_list<std::string_view> methods) {
  for (const std::string_view method : methods) Answer(method, nullptr);
  return *this;
}

JavaClassDefinition& JavaClassDefinition::Refuse(std::string_view method, std::string message) {
  return SetBody(method, [message = std::move(message)](const JavaArguments&) -> JavaValue {
    throw JavaException(message);
  });
}

JavaClassDefinition& JavaClassDefinition::Field(std::string_view name, JavaValue value) {
  fields_[std::string(name)] = std::move(value);
  return *this;
}

JavaClassDefinition& JavaClassDefinition::SetBody(std::string_view method, Body body) {
  methods_[std::string(method)] = std::move(body);
  return *this;
}

JavaValue JavaClassDefinition::Invoke(std::string_view method,
                                      const JavaArguments& arguments) const {
  const auto found = methods_.find(method);
  if (found == methods_.end()) {
    throw JavaException(fmt::format("java.lang.NoSuchMethodError: {}.{}", name_, method));
  }
  try {
    return found->second(arguments);
  } catch (const JavaException&) {
    throw;
  } catch (const std::exception& error) {
    throw JavaException(
        fmt::format("java.lang.RuntimeException: {}.{}: {}", name_, method, error.what()));
  }
}

JavaValue JavaClassDefinition::Read(std::string_view field) const {
  const auto found = fields_.find(field);
  if (found == fields_.end()) {
    throw JavaException(fmt::format("java.lang.NoSuchFieldError: {}.{}", name_, field));
  }
  return found->second;
}

JavaClassDefinition& JavaRuntime::Define(std::string_view class_name) {
  const std::string name(class_name);
  return TheRuntime().classes.try_emplace(name, name).first->second;
}

const JavaClassDefinition& JavaRuntime::Find(std::string_view class_name) {
  const auto found = TheRuntime().classes.find(class_name);
  if (found == TheRuntime().classes.end()) {
    throw JavaException(fmt::format("java.lang.ClassNotFoundException: {}", class_name));
  }
  return found->second;
}

void JavaRuntime::Undefine(std::string_view class_name) {
  TheRuntime().classes.erase(std::string(class_name));
}

void JavaRuntime::UndefineAll() { TheRuntime().classes.clear(); }

Event<const JavaCall&>& JavaRuntime::calling() { return TheRuntime().calling; }

}  // namespace OrvanEngine
