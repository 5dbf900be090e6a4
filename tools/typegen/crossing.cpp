/*
 * Decides how far a C++ type gets, by looking at its canonical form and, for collections, at their
 * elements. CrossingOf sorts types by kind and hands classes to ClassCrossing, which passes
 * library types and references on to helpers; collections come back to CrossingOf for their
 * arguments. Limits are combined with std::min, so the enumerators of Crossing must stay ordered
 * from least to most. CanCross applies the result to a whole function signature.
 */
#include "crossing.h"

#include <algorithm>
#include <set>

namespace typegen {
namespace {

CXType ArgumentOf(CXType instance, unsigned index) {
  return clang_getCanonicalType(clang_Type_getTemplateArgumentAsType(instance, index));
}

// Compares the whole spelling, so a const string does not match; ClassCrossing removes the const
// first.
bool IsString(CXType type) { return Spell(type) == "std::basic_string<char>"; }

// Relies on the order of libclang's CXTypeKind. The two ranges stop short of the 128-bit integers,
// and long double and void are left out as well.
bool IsBuiltIn(CXType type) {
  return (type.kind >= CXType_Bool && type.kind <= CXType_ULongLong) ||
         (type.kind >= CXType_Char_S && type.kind <= CXType_LongLong) ||
         type.kind == CXType_Float || type.kind == CXType_Double;
}

/// A collection gets no further than its elements, and those must be storable.
Crossing CollectionCrossing(CXType type, unsigned arguments, Crossing most, CXCursor member) {
  // `arguments` is how many leading template arguments to look at, which keeps allocators,
  // comparers and hashers out of it. A std::unordered_map<std::string, int> starts at kScripts and
  // stays there, as both arguments are kFull.
  for (unsigned i = 0; i < arguments; ++i) {
    most = std::min(most, CrossingOf(ArgumentOf(type, i), member));
  }
  // An element is stored, so one that works in calls alone rules out the collection:
  // std::vector<std::string_view> drops to kCallsOnly and ends as kNone.
  return most == Crossing::kCallsOnly ? Crossing::kNone : most;
}

// A target that is only declared gives a null cursor and still crosses in full, so a forward
// declaration is enough behind a Handle or Ref.
Crossing ReferenceCrossing(CXType type) {
  const CXCursor target = BodyOf(ArgumentOf(type, 0));
  const bool is_hidden =
      !clang_Cursor_isNull(target) && (IsAnnotated(target, "host-only") || !IsPublic(target) ||
                                       target.kind == CXCursor_ClassTemplate);
  return is_hidden ? Crossing::kNone : Crossing::kFull;
}

Crossing LibraryCrossing(CXType type, const std::string& name, CXCursor member) {
  if (IsString(type)) return Crossing::kFull;
  if (Spell(type) == "std::basic_string_view<char>") return Crossing::kCallsOnly;
  // Of the optionals, only one that holds a string crosses; std::optional<int> falls through to
  // kNone.
  if (name == "std::optional" && IsString(ArgumentOf(type, 0))) return Crossing::kFull;
  if (name == "std::vector") return CollectionCrossing(type, 1, Crossing::kFull, member);
  // A map can reach kFull only with string keys and a comparer other than std::less<void>. The
  // rest get at most kScripts below.
  if (name == "std::map" && IsString(ArgumentOf(type, 0)) &&
      Spell(ArgumentOf(type, 2)) != "std::less<void>") {
    return CollectionCrossing(type, 2, Crossing::kFull, member);
  }
  if (name == "std::map" || name == "std::unordered_map") {
    return CollectionCrossing(type, 2, Crossing::kScripts, member);
  }
  if (name == "std::set" || name == "std::unordered_set") {
    return CollectionCrossing(type, 1, Crossing::kScripts, member);
  }
  return Crossing::kNone;
}

// The order of the tests matters: the reference and delegate names come first so that they need no
// body, and library types leave before the search for annotations.
Crossing ClassCrossing(CXType type, CXCursor member) {
  const CXCursor declaration = clang_getTypeDeclaration(type);
  const std::string name = QualifiedNameOf(declaration);
  type = clang_getCursorType(declaration);  // Drops const.

  if (name == "Handle" || name == "Ref" || name == "WeakRef") return ReferenceCrossing(type);
  if (name == "Any" || name == "Delegate" || name == "Event") return Crossing::kScripts;
  if (clang_Location_isInSystemHeader(clang_getCursorLocation(declaration))) {
    return LibraryCrossing(type, name, member);
  }

  const CXCursor body = BodyOf(type);
  if (clang_Cursor_isNull(body)) {
    throw HeaderError(member, name +
                                  " is only declared; include its header, take it by Handle "
                                  "or Ref, or mark the member SK_HOST_ONLY");
  }
  if (body.kind == CXCursor_ClassTemplate) {
    if (!IsAnnotated(body, "value")) return Crossing::kNone;
    // Here all template arguments count. One that is not a type comes back as an invalid type,
    // which CrossingOf turns into kNone for the whole instance.
    return CollectionCrossing(type, clang_Type_getNumTemplateArguments(type), Crossing::kScripts,
                              member);
  }
  if (IsAnnotated(body, "value")) return Crossing::kFull;
  // A host class by itself can be passed in a call but not stored in a field.
  return IsHostClass(body) && !IsAnnotated(body, "host-only") ? Crossing::kCallsOnly
                                                              : Crossing::kNone;
}

}  // namespace

Crossing CrossingOf(CXType type, CXCursor member) {
  type = clang_getCanonicalType(type);
  if (IsBuiltIn(type) || type.kind == CXType_Enum) return Crossing::kFull;
  switch (type.kind) {
    case CXType_LValueReference:
      // The referred type is judged first, then capped: const int& is kCallsOnly although int is
      // kFull. Pointers and rvalue references end in the default case.
      return std::min(CrossingOf(clang_getPointeeType(type), member), Crossing::kCallsOnly);
    case CXType_Record:
      return ClassCrossing(type, member);
    case CXType_Unexposed:
      // In a generic base it depends on the derived class; the compiler will have its say.
      return Crossing::kScripts;
    default:
      return Crossing::kNone;
  }
}

// kCallsOnly is enough for a parameter or a result. A void result is let through separately,
// because CrossingOf gives kNone for void.
bool CanCross(CXCursor function) {
  const CXType type = clang_getCursorType(function);
  const CXType result = clang_getCanonicalType(clang_getResultType(type));
  if (result.kind == CXType_Auto) throw HeaderError(function, "spell out the result's type");
  if (clang_isFunctionTypeVariadic(type)) return false;
  if (result.kind != CXType_Void && CrossingOf(result, function) == Crossing::kNone) return false;
  for (int i = 0; i < clang_getNumArgTypes(type); ++i) {
    if (CrossingOf(clang_getArgType(type, i), function) == Crossing::kNone) return false;
  }
  return true;
}

}  // namespace typegen
