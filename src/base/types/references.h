#pragma once

#include "base/types/type_info.h"

namespace base {

/// Is given the shape and the storage of one Handle, Ref or WeakRef.
using ReferenceVisitor = FunctionRef<void(const Shape& shape, void* storage)>;

/// Visits the references in a piece of storage, looking into structs, lists and maps.
void ForEachReference(const Shape& shape, void* storage, ReferenceVisitor visit);

/// The same for the authored fields of an object.
void ForEachReference(HostObject& object, ReferenceVisitor visit);

/// Copies the authored fields between two objects of one class. References are copied as they are.
void CopyAuthoredFields(HostObject& to, const HostObject& from);

}  // namespace base
