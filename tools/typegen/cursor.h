#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <clang-c/Index.h>

// libclang in the few words that the generator needs.

namespace typegen {

/// Something in a header that cannot be described. The text starts with the file and line.
class HeaderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  HeaderError(CXCursor where, std::string_view problem);
};

/// Copies the text and frees it.
std::string Take(CXString text);

std::string NameOf(CXCursor cursor);
std::string FileOf(CXCursor cursor);
std::vector<CXCursor> ChildrenOf(CXCursor cursor);

/// As C++ source, valid at global scope.
std::string Spell(CXType type);

/// With the enclosing namespaces and classes but no template arguments: "std::vector".
std::string QualifiedNameOf(CXCursor declaration);

bool IsClass(CXCursor cursor);
bool IsPublic(CXCursor member);

/// Whether the declaration has one of the annotations of base/types/annotations.h.
bool IsAnnotated(CXCursor declaration, std::string_view annotation);

/// Where a class's members can be read: its definition or, for an instance of a template, the
/// template's. A null cursor when it is only declared.
CXCursor BodyOf(CXType type);

/// The public base that leads to HostObject; an invalid type when there is none.
CXType HostBaseOf(CXCursor body);

/// Whether the class is HostObject or derives from it.
bool IsHostClass(CXCursor body);

}  // namespace typegen
