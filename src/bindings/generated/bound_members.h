#pragma once

#include "script-host/vm/lua_state.h"

// The function bodies that all generated bindings share. Each takes one of these two records as
// its context, and turns any failure into a script error.

namespace client {

struct BoundMethod {
  const base::TypeInfo* self_type;  ///< The bound class; null for a constructor or a static method.
  const base::MethodInfo* method;
};

struct BoundField {
  const base::TypeInfo* self_type;  ///< Null for a static field.
  const base::FieldInfo* field;
};

/// Reads the parameters, calls, and pushes the result and then each by-reference parameter.
HostFunction CallerOf(const base::MethodInfo& method);

extern const HostFunction kFieldGetter;
extern const HostFunction kFieldSetter;

/// The getter when the value is missing or nil, else the setter. Leaves a read-only field alone.
extern const HostFunction kFieldAccessor;

}  // namespace client
