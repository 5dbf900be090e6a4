/*
 * Parses a set of headers with libclang as one translation unit and turns the types they define
 * into Type records. ReadHeaders builds the unit, stops at compile errors and hands the root
 * cursor to ReadScope, which walks namespaces and classes recursively and picks a reader for each
 * definition it accepts. The readers start from NewType, then add members or enumerators, and for
 * classes extend the lineage towards the root. Cursors point into the unit, so the walk must
 * finish before ReadHeaders disposes of it.
 */
#include "type_reader.h"

#include <algorithm>
#include <memory>

#include "cursor.h"
#include "member_reader.h"

namespace typegen {
namespace {

/// As scripts know it: dots after namespaces, a plus after an enclosing class. They never see the
/// client's namespace, and know that of base/ as the class library's.
std::string FullNameOf(CXCursor declaration) {
  std::string name = NameOf(declaration);
  // Walks outwards, prepending each scope, until it meets the translation unit, which is not a
  // declaration. For example, base::Outer::Inner becomes "Outer+Inner" and then
  // "System.Outer+Inner", while client::Outer::Inner stays "Outer+Inner".
  for (CXCursor scope = clang_getCursorSemanticParent(declaration); clang_isDeclaration(scope.kind);
       scope = clang_getCursorSemanticParent(scope)) {
    const std::string scope_name = NameOf(scope);
    if (IsClass(scope)) {
      name = scope_name + "+" + name;
    } else if (scope_name != "client") {
      name = (scope_name == "base" ? "System" : scope_name) + "." + name;
    }
  }
  return name;
}

Type NewType(CXCursor declaration, std::string kind) {
  const std::string cpp_name = QualifiedNameOf(declaration);
  return {.kind = std::move(kind),
          .cpp_name = cpp_name,
          .name = NameOf(declaration),
          .full_name = FullNameOf(declaration),
          .lineage = {cpp_name}};
}

Type ReadEnum(CXCursor declaration) {
  Type type = NewType(declaration, "kEnum");
  for (const CXCursor child : ChildrenOf(declaration)) {
    // Only the name is kept: the written table casts the qualified enumerator to a 64-bit integer,
    // so the compiler supplies its value.
    if (child.kind == CXCursor_EnumConstantDecl) type.enumerators.push_back(NameOf(child));
  }
  return type;
}

Type ReadPlainClass(CXCursor body, bool is_value) {
  for (const CXCursor child : ChildrenOf(body)) {
    if (child.kind == CXCursor_CXXBaseSpecifier) {
      throw HeaderError(body, "a value or static class cannot have a base");
    }
  }
  Type type = NewType(body, is_value ? "kValue" : "kStatic");
  type.lineage.insert(type.lineage.begin(), "HostObject");
  ReadMembers(body, type.cpp_name, is_value, type);
  return type;
}

/// The bases from the nearest up to HostObject.
std::vector<CXType> HostBasesOf(CXCursor body) {
  std::vector<CXType> bases;
  for (CXType base = HostBaseOf(body); base.kind != CXType_Invalid;
       base = HostBaseOf(BodyOf(base))) {
    bases.push_back(base);
  }
  return bases;
}

Type ReadHostClass(CXCursor body) {
  const std::vector<CXType> bases = HostBasesOf(body);
  // A mark on a base counts for every class derived from it.
  const auto inherits = [&](std::string_view annotation) {
    return IsAnnotated(body, annotation) || std::ranges::any_of(bases, [&](CXType base) {
             return IsAnnotated(BodyOf(base), annotation);
           });
  };

  Type type = NewType(body, "kClass");
  type.authored_in_place = inherits("authored");
  ReadMembers(body, type.cpp_name,
              !clang_CXXRecord_isAbstract(body) && !inherits("no-constructors"), type);

  // A generic base has no description of its own: the class that instantiates it takes its members.
  for (const CXType base : bases) {
    const CXCursor base_body = BodyOf(base);
    // A skipped base adds no lineage entry, so a generic base beyond it can still pass the size
    // check below.
    if (IsAnnotated(base_body, "host-only")) continue;
    if (base_body.kind != CXCursor_ClassTemplate) {
      // Bases come nearest first, so inserting at the front puts the root first: for C : B : A,
      // {C} becomes {B, C} and then {A, B, C}.
      type.lineage.insert(type.lineage.begin(), Spell(base));
    } else if (type.lineage.size() == 1) {
      // A size of 1 means that no ordinary base has been met yet. A generic base further up is
      // left to the ordinary base that derives from it.
      ReadMembers(base_body, Spell(base), false, type);
    }
  }
  return type;
}

void ReadScope(CXCursor scope, const std::vector<std::string>& headers, std::vector<Type>& types) {
  for (const CXCursor child : ChildrenOf(scope)) {
    if (!clang_isDeclaration(child.kind) || std::ranges::count(headers, FileOf(child)) == 0)
      continue;
    if (child.kind == CXCursor_Namespace) ReadScope(child, headers, types);

    // Forward declarations are dropped, or a type could be described twice. Skipping a class here
    // also skips the types nested in it.
    if (!clang_isCursorDefinition(child) || clang_Cursor_isAnonymous(child) || !IsPublic(child) ||
        IsAnnotated(child, "host-only") ||
        clang_Cursor_isNull(clang_getSpecializedCursorTemplate(child)) == 0) {
      continue;
    }
    if (child.kind == CXCursor_EnumDecl) types.push_back(ReadEnum(child));
    if (!IsClass(child)) continue;

    if (IsHostClass(child)) {
      types.push_back(ReadHostClass(child));
    } else if (IsAnnotated(child, "value") || IsAnnotated(child, "static")) {
      types.push_back(ReadPlainClass(child, IsAnnotated(child, "value")));
    }
    // Also reached by classes that got no description themselves, so their nested types are still
    // found.
    ReadScope(child, headers, types);
  }
}

void ThrowOnErrors(CXTranslationUnit unit) {
  std::string errors;
  for (unsigned i = 0; i < clang_getNumDiagnostics(unit); ++i) {
    const std::unique_ptr<void, decltype(&clang_disposeDiagnostic)> diagnostic(
        clang_getDiagnostic(unit, i), clang_disposeDiagnostic);
    // libclang can return a unit for code with errors, so they are gathered here and thrown
    // together; warnings pass.
    if (clang_getDiagnosticSeverity(diagnostic.get()) < CXDiagnostic_Error) continue;
    errors += Take(clang_formatDiagnostic(diagnostic.get(), CXDiagnostic_DisplaySourceLocation));
    errors += '\n';
  }
  if (!errors.empty()) throw HeaderError(errors);
}

std::vector<std::string> InputsOf(CXTranslationUnit unit) {
  std::vector<std::string> inputs;
  // A C callback cannot capture, so the list travels as client data. Depth 0 is the in-memory
  // source itself, not a header.
  clang_getInclusions(
      unit,
      [](CXFile file, CXSourceLocation*, unsigned depth, CXClientData list) {
        const std::string path = Take(clang_File_tryGetRealPathName(file));
        if (depth > 0 && !path.starts_with("/usr/")) {
          static_cast<std::vector<std::string>*>(list)->push_back(path);
        }
      },
      &inputs);
  return inputs;
}

}  // namespace

Folder ReadHeaders(const std::vector<std::string>& headers, const std::vector<std::string>& flags) {
  std::string source;
  for (const std::string& header : headers) source += "#include \"" + header + "\"\n";
  // Borrows the buffer of source, which must stay unchanged until the parse is done.
  CXUnsavedFile file{"folder.cpp", source.c_str(), source.size()};

  std::vector<const char*> arguments = {"-std=c++20", "-DSKIRMISH_TYPEGEN", "-resource-dir",
                                        CLANG_RESOURCE_DIR};
  for (const std::string& flag : flags) arguments.push_back(flag.c_str());

  const std::unique_ptr<void, decltype(&clang_disposeIndex)> index(clang_createIndex(0, 0),
                                                                   clang_disposeIndex);
  // Declared after the index so that it is destroyed first: a unit must not outlive its index.
  const std::unique_ptr<CXTranslationUnitImpl, decltype(&clang_disposeTranslationUnit)> unit(
      clang_parseTranslationUnit(index.get(), file.Filename, arguments.data(),
                                 static_cast<int>(arguments.size()), &file, 1,
                                 CXTranslationUnit_SkipFunctionBodies),
      clang_disposeTranslationUnit);
  if (!unit) throw HeaderError("libclang could not parse the headers");
  ThrowOnErrors(unit.get());

  Folder folder{.inputs = InputsOf(unit.get())};
  ReadScope(clang_getTranslationUnitCursor(unit.get()), headers, folder.types);
  return folder;
}

}  // namespace typegen
