#include "base/types/type_info.h"

#include <algorithm>
#include <unordered_map>

#include "base/any.h"
#include "base/error.h"
#include "base/immortal.h"
#include "base/text.h"

namespace base {
namespace {

/// A type's members together with the inherited ones, gathered when first asked for.
struct Members {
  std::vector<const FieldInfo*> fields;
  std::vector<const MethodInfo*> methods;
  std::unordered_map<std::string_view, std::vector<const MethodInfo*>> methods_by_name;
};

bool HaveSameParameters(const MethodInfo& a, const MethodInfo& b) {
  return std::ranges::equal(a.parameters, b.parameters, [](ParameterInfo p, ParameterInfo q) {
    return p.shape == q.shape && p.by_reference == q.by_reference;
  });
}

void AddUnlessHidden(Members& members, const FieldInfo& field) {
  const bool hidden = std::ranges::any_of(members.fields, [&](const FieldInfo* nearer) {
    return std::string_view(nearer->name) == field.name;
  });
  if (!hidden) members.fields.push_back(&field);
}

void AddUnlessOverridden(Members& members, const MethodInfo& method) {
  std::vector<const MethodInfo*>& namesakes = members.methods_by_name[method.name];
  const bool overridden = std::ranges::any_of(
      namesakes, [&](const MethodInfo* nearer) { return HaveSameParameters(*nearer, method); });
  if (overridden) return;
  namesakes.push_back(&method);
  members.methods.push_back(&method);
}

const Members& MembersOf(const TypeInfo& type) {
  const auto [entry, is_new] =
      Immortal<std::unordered_map<const TypeInfo*, Members>>().try_emplace(&type);
  Members& members = entry->second;
  if (!is_new) return members;

  for (const TypeInfo* level = &type; level; level = level->base()) {
    for (const FieldInfo& field : level->fields) AddUnlessHidden(members, field);
    for (const MethodInfo& method : level->methods) {
      if (method.is_static() || type.kind != TypeKind::kStatic)
        AddUnlessOverridden(members, method);
    }
  }
  return members;
}

void* StorageOf(const FieldInfo& field, HostObject* self) {
  if (field.is_static()) return field.address(nullptr);
  return field.address(field.flags & FieldInfo::kInValue ? static_cast<Box*>(self)->data() : self);
}

std::string SpellingOf(const TypeId& id) {
  if (!id.info) return "Object";
  const std::string_view full_name = id.info->full_name;
  return ReplaceAll(full_name.substr(full_name.rfind('.') + 1), "+", "_");
}

}  // namespace

std::string Shape::Spelling() const {
  // In the order of ShapeKind.
  constexpr const char* kBuiltIn[] = {"Boolean", "Char",   "SByte",  "Byte",  "Int16",
                                      "UInt16",  "Int32",  "UInt32", "Int64", "UInt64",
                                      "Single",  "Double", "String"};
  switch (kind) {
    case ShapeKind::kEnum:
    case ShapeKind::kValue:
    case ShapeKind::kObject:
      return SpellingOf(*type);
    case ShapeKind::kAny:
      return "Object";
    case ShapeKind::kList:
      return element->Spelling() + "Array";
    case ShapeKind::kMap:
      return "Dictionary_String_" + element->Spelling() + "_";
    case ShapeKind::kDelegate:
      return "Delegate";
    case ShapeKind::kOpaque:
      return "Collection";
    default:
      return kBuiltIn[static_cast<std::size_t>(kind)];
  }
}

std::string MethodInfo::ParameterSpelling(std::size_t index) const {
  const Shape& shape = *parameters[index].shape;
  const bool is_vague = shape.kind == ShapeKind::kDelegate || shape.kind == ShapeKind::kOpaque;
  if (is_vague && declared_spellings) {
    std::string_view rest = declared_spellings;
    for (std::size_t skipped = 0; skipped < index && !rest.empty(); ++skipped) {
      const std::size_t comma = rest.find(',');
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    const std::string_view declared = rest.substr(0, rest.find(','));
    if (!declared.empty()) return std::string(declared);
  }
  return shape.Spelling();
}

Any FieldInfo::Get(HostObject* self) const { return shape->load(StorageOf(*this, self)); }

void FieldInfo::Set(HostObject* self, const Any& value) const {
  if (is_read_only()) Fail("The field {} is read-only", name);
  shape->store(StorageOf(*this, self), value);
}

const std::vector<const FieldInfo*>& TypeInfo::AllFields() const { return MembersOf(*this).fields; }

const std::vector<const MethodInfo*>& TypeInfo::AllMethods() const {
  return MembersOf(*this).methods;
}

std::span<const MethodInfo* const> TypeInfo::FindMethods(std::string_view method_name) const {
  const auto& by_name = MembersOf(*this).methods_by_name;
  const auto found = by_name.find(method_name);
  if (found == by_name.end()) return {};
  return found->second;
}

const FieldInfo* TypeInfo::FindField(std::string_view field_name) const {
  for (const FieldInfo* field : AllFields()) {
    if (field->name == field_name) return field;
  }
  return nullptr;
}

}  // namespace base
