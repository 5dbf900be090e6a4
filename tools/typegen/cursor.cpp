/*
 * Wraps libclang's C calls in functions that return standard strings and vectors, and answers the
 * questions about classes that the rest of the generator asks. Strings from libclang go through
 * Take, which releases them. HostBaseOf and IsHostClass call each other to climb the public bases
 * until they reach HostObject or run out.
 */
#include "cursor.h"

#include <algorithm>

#include <fmt/core.h>

namespace typegen {
namespace {

struct Location {
  std::string file;
  unsigned line = 0;
};

Location LocationOf(CXCursor cursor) {
  CXFile file = nullptr;
  unsigned line = 0;
  // The expansion location puts a declaration that comes from a macro at the place where the macro
  // is used.
  clang_getExpansionLocation(clang_getCursorLocation(cursor), &file, &line, nullptr, nullptr);
  return {Take(clang_getFileName(file)), line};
}

}  // namespace

HeaderError::HeaderError(CXCursor where, std::string_view problem)
    : runtime_error(fmt::format("{}:{}: error: {}: {}", FileOf(where), LocationOf(where).line,
                                NameOf(where), problem)) {}

std::string Take(CXString text) {
  // The characters belong to `text`, so they are copied before it is disposed of; a null pointer
  // becomes an empty string. Call this once for each CXString.
  const char* characters = clang_getCString(text);
  std::string copy = characters ? characters : "";
  clang_disposeString(text);
  return copy;
}

std::string NameOf(CXCursor cursor) { return Take(clang_getCursorSpelling(cursor)); }

std::string FileOf(CXCursor cursor) { return LocationOf(cursor).file; }

std::vector<CXCursor> ChildrenOf(CXCursor cursor) {
  std::vector<CXCursor> children;
  // Lists direct children only, as the visitor continues without recursing. The lambda has no
  // captures so that it can be a C callback; the list travels through the client data.
  clang_visitChildren(
      cursor,
      [](CXCursor child, CXCursor, CXClientData list) {
        static_cast<std::vector<CXCursor>*>(list)->push_back(child);
        return CXChildVisit_Continue;
      },
      &children);
  return children;
}

// The canonical type has no aliases left, so equal types have equal spellings.
std::string Spell(CXType type) { return Take(clang_getTypeSpelling(clang_getCanonicalType(type))); }

std::string QualifiedNameOf(CXCursor declaration) {
  std::string name = NameOf(declaration);
  // Climbs until the parent is no declaration, which is the translation unit at the latest. Inline
  // namespaces are skipped so that a library's versioned std::__1::vector still reads
  // "std::vector".
  for (CXCursor scope = clang_getCursorSemanticParent(declaration); clang_isDeclaration(scope.kind);
       scope = clang_getCursorSemanticParent(scope)) {
    const bool is_inline =
        scope.kind == CXCursor_Namespace && clang_Cursor_isInlineNamespace(scope);
    if (!is_inline && !NameOf(scope).empty()) name = NameOf(scope) + "::" + name;
  }
  return name;
}

// Class templates have a cursor kind of their own and do not count here.
bool IsClass(CXCursor cursor) {
  return cursor.kind == CXCursor_ClassDecl || cursor.kind == CXCursor_StructDecl;
}

// Tests for what is not public, because a declaration outside any class has no access specifier
// and must pass.
bool IsPublic(CXCursor member) {
  const CX_CXXAccessSpecifier access = clang_getCXXAccessSpecifier(member);
  return access != CX_CXXPrivate && access != CX_CXXProtected;
}

bool IsAnnotated(CXCursor declaration, std::string_view annotation) {
  return std::ranges::any_of(ChildrenOf(declaration), [&](CXCursor child) {
    return child.kind == CXCursor_AnnotateAttr && NameOf(child) == annotation;
  });
}

CXCursor BodyOf(CXType type) {
  const CXCursor declaration = clang_getTypeDeclaration(clang_getCanonicalType(type));
  // An instance leads back to its template; for a class that is no instance the cursor is null and
  // the declaration itself is used.
  const CXCursor generic = clang_getSpecializedCursorTemplate(declaration);
  return clang_getCursorDefinition(clang_Cursor_isNull(generic) ? declaration : generic);
}

CXType HostBaseOf(CXCursor body) {
  for (const CXCursor child : ChildrenOf(body)) {
    if (child.kind != CXCursor_CXXBaseSpecifier || !IsPublic(child)) continue;
    const CXType base = clang_getCursorType(child);
    const CXCursor base_body = BodyOf(base);
    // A generic class can derive from another instance of itself, and both have the same body.
    // Without this test the calls between here and IsHostClass would not end.
    const bool is_other = !clang_Cursor_isNull(base_body) && !clang_equalCursors(base_body, body);
    if (is_other && IsHostClass(base_body)) return base;
  }
  // An empty CXType has the kind CXType_Invalid, which IsHostClass tests for.
  return {};
}

bool IsHostClass(CXCursor body) {
  return QualifiedNameOf(body) == "HostObject" || HostBaseOf(body).kind != CXType_Invalid;
}

}  // namespace typegen
