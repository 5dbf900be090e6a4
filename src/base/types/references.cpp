#include "base/types/references.h"

namespace base {
namespace {

void VisitFields(const TypeInfo& type, void* owner, ReferenceVisitor visit) {
  for (const FieldInfo* field : type.AllFields()) {
    if (field->is_authored()) ForEachReference(*field->shape, field->address(owner), visit);
  }
}

}  // namespace

void ForEachReference(const Shape& shape, void* storage, ReferenceVisitor visit) {
  if (shape.kind == ShapeKind::kObject) {
    visit(shape, storage);
  } else if (shape.kind == ShapeKind::kValue && shape.type->info) {
    VisitFields(*shape.type->info, storage, visit);
  } else if (shape.for_each) {
    shape.for_each(storage,
                   [&](void* element) { ForEachReference(*shape.element, element, visit); });
  }
}

void ForEachReference(HostObject& object, ReferenceVisitor visit) {
  VisitFields(object.type(), &object, visit);
}

void CopyAuthoredFields(HostObject& to, const HostObject& from) {
  for (const FieldInfo* field : from.type().AllFields()) {
    if (!field->is_authored()) continue;
    field->shape->copy(field->address(&to), field->address(const_cast<HostObject*>(&from)));
  }
}

}  // namespace base
