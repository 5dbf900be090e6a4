#include "base/types/type.h"

#include <unordered_map>

#include "base/immortal.h"
#include "base/types/registry.h"

namespace base {

Ref<Type> Type::Find(const std::string& name) {
  const TypeInfo* info = FindType(name);
  return info ? Of(*info) : nullptr;
}

Ref<Type> Type::Of(const TypeInfo& info) {
  Ref<Type>& type = Immortal<std::unordered_map<const TypeInfo*, Ref<Type>>>()[&info];
  if (!type) type = Ref<Type>::Adopt(new Type(info));
  return type;
}

}  // namespace base
