#include "base/types/registry.h"

#include <cstring>
#include <typeindex>
#include <unordered_map>

#include "base/immortal.h"

namespace base {
namespace {

struct Registry {
  std::vector<const TypeInfo*> types;
  std::unordered_map<std::string_view, const TypeInfo*> by_full_name;
  std::unordered_map<std::string_view, const TypeInfo*> by_short_name;
  std::unordered_map<std::type_index, const TypeInfo*> by_native;
};

bool IsNested(const TypeInfo& type) { return std::strchr(type.full_name, '+') != nullptr; }

const TypeInfo* NearestDescribedBase(const HostObject& object) {
  const TypeInfo* nearest = TypeOf<HostObject>();
  for (const TypeInfo* type : AllTypes()) {
    const bool is_deeper = type->lineage.size() > nearest->lineage.size();
    if (is_deeper && type->has_instance && type->has_instance(&object)) nearest = type;
  }
  return nearest;
}

}  // namespace

TypeModule::TypeModule(std::span<const TypeInfo> types) {
  Registry& registry = Immortal<Registry>();
  for (const TypeInfo& type : types) {
    type.lineage.back()->info = &type;
    registry.types.push_back(&type);
    registry.by_full_name.emplace(type.full_name, &type);
    if (type.kind == TypeKind::kClass) registry.by_native.emplace(*type.native, &type);

    const TypeInfo*& namesake = registry.by_short_name[type.name];
    if (!namesake || (IsNested(*namesake) && !IsNested(type))) namesake = &type;
  }
}

const std::vector<const TypeInfo*>& AllTypes() { return Immortal<Registry>().types; }

const TypeInfo* FindType(std::string_view name) {
  const Registry& registry = Immortal<Registry>();
  for (const auto* index : {&registry.by_full_name, &registry.by_short_name}) {
    if (const auto found = index->find(name); found != index->end()) return found->second;
  }
  return nullptr;
}

const TypeInfo& FindTypeOf(const HostObject& object) {
  const TypeInfo*& type = Immortal<Registry>().by_native[typeid(object)];
  if (!type) type = NearestDescribedBase(object);
  return *type;
}

}  // namespace base
