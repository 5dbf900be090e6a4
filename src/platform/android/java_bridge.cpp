#include "platform/android/java_bridge.h"

#include "platform/android/java_runtime.h"

namespace OrvanEngine {
namespace {

const JavaClassDefinition& ClassOf(const JavaObject& object, std::string_view member) {
  if (!object) throw JavaException(fmt::format("java.lang.NullPointerException: {}", member));
  return JavaRuntime::Find(object.class_name());
}

}  // namespace

JavaObject JavaObject::New(std::string_view class_name) {
  JavaObject object = Of(class_name);
  object.Call(JavaClassDefinition::kConstructor);
  return object;
}

JavaObject JavaObject::Of(std::string_view class_name) {
  JavaObject object;
  object.class_name_ = class_name;
  return object;
}

JavaValue JavaObject::Read(std::string_view field) const {
  return ClassOf(*this, field).Read(field);
}

JavaValue JavaObject::Invoke(std::string_view method, const JavaArguments& arguments) const {
  const JavaClassDefinition& definition = ClassOf(*this, method);
  JavaRuntime::calling()(JavaCall{class_name_, method, arguments});
  return definition.Invoke(method, arguments);
}

JavaClass::JavaClass(std::string_view name)
    : statics_(JavaObject::Of(JavaRuntime::Find(name).name())) {}

JavaObject CurrentActivity() {
  return JavaClass(kPlayerClass).GetStatic<JavaObject>("currentActivity");
}

}  // namespace OrvanEngine
