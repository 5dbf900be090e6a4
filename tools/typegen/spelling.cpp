/*
 * Builds the names that a function's parameter types go by, such as "Dictionary_String_Int32_".
 * DeclaredSpellingsOf asks NeedsDeclaredSpelling about each parameter and has SpellingOf spell
 * those that need it. SpellingOf calls itself through the helpers for delegates and generic types,
 * so nested arguments are spelled by the same rules. Types are inspected in canonical form, but
 * the form with aliases is kept beside it, because an alias can be a delegate's name.
 */
#include "spelling.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "cursor.h"

namespace typegen {
namespace {

/// Drops references, qualifiers and the sugar of an elaborated name, but keeps aliases.
CXType Bare(CXType type) {
  // The reference goes first, as the const of a const T& belongs to what is referred to.
  // Unwrapping an elaborated type can bring out new qualifiers, so they are dropped again on each
  // turn. A typedef ends the loop and is returned as it is.
  type = clang_getNonReferenceType(type);
  type = clang_getUnqualifiedType(type);
  while (type.kind == CXType_Elaborated)
    type = clang_getUnqualifiedType(clang_Type_getNamedType(type));
  return type;
}

/// The declaration's name, after those of the classes around it: "Outer_Inner".
std::string ScopedName(CXCursor declaration) {
  // Stops at the first parent that is no class, so namespaces do not show in the name.
  std::string name = NameOf(declaration);
  for (CXCursor scope = clang_getCursorSemanticParent(declaration);
       IsClass(scope) || scope.kind == CXCursor_ClassTemplate;
       scope = clang_getCursorSemanticParent(scope)) {
    name = NameOf(scope) + "_" + name;
  }
  return name;
}

// Names the template behind an instance, without arguments; a class that is no instance gives its
// own name.
std::string TemplateNameOf(CXType canonical) {
  const CXCursor declaration = clang_getTypeDeclaration(canonical);
  const CXCursor generic = clang_getSpecializedCursorTemplate(declaration);
  return QualifiedNameOf(clang_Cursor_isNull(generic) ? declaration : generic);
}

bool IsDelegate(CXType canonical) {
  if (canonical.kind != CXType_Record) return false;
  const std::string name = QualifiedNameOf(clang_getTypeDeclaration(canonical));
  return name == "Delegate" || name == "Event";
}

// Declared ahead because the two helpers below and SpellingOf call each other.
std::string SpellingOf(CXType type);

/// A delegate without a name of its own, as the standard generic delegates spell it: "Action",
/// "Action_Font_", "Func_Int32_Boolean_".
std::string UnnamedDelegateSpelling(CXType canonical) {
  const CXType function = clang_Type_getTemplateArgumentAsType(canonical, 0);
  // Without a function signature as first argument there is nothing to spell, and the plain name
  // has to do.
  if (function.kind != CXType_FunctionProto) return "Delegate";
  std::vector<std::string> arguments;
  for (int i = 0; i < clang_getNumArgTypes(function); ++i) {
    arguments.push_back(SpellingOf(clang_getArgType(function, i)));
  }
  const CXType result = clang_getResultType(function);
  const bool is_action = clang_getCanonicalType(result).kind == CXType_Void;
  // The result goes last, after the parameters: a signature bool() gives "Func_Boolean_", while
  // void() leaves the list empty and gives "Action".
  if (!is_action) arguments.push_back(SpellingOf(result));
  if (arguments.empty()) return "Action";
  return fmt::format("{}_{}_", is_action ? "Action" : "Func", fmt::join(arguments, "_"));
}

std::string GenericSpelling(CXType type, const std::string& name) {
  static const std::map<std::string, std::string> kLibraryNames = {
      {"std::map", "Dictionary"},
      {"std::unordered_map", "Dictionary"},
      {"std::set", "HashSet"},
      {"std::unordered_set", "HashSet"},
  };
  const auto known = kLibraryNames.find(name);
  // Other templates keep their last name part: ns::Pair<int, float> becomes "Pair_Int32_Single_".
  // For a name without a colon rfind gives npos, and adding 1 wraps to 0, which keeps the whole
  // name.
  std::string spelling =
      known != kLibraryNames.end() ? known->second : name.substr(name.rfind(':') + 1);
  const int count = clang_Type_getNumTemplateArguments(type);
  int shown = count;
  // The comparers, hashers and allocators of the standard collections are not part of the name.
  if (known != kLibraryNames.end()) shown = known->second == "Dictionary" ? 2 : 1;
  std::vector<std::string> arguments;
  for (int i = 0; i < std::min(shown, count); ++i) {
    arguments.push_back(SpellingOf(clang_Type_getTemplateArgumentAsType(type, i)));
  }
  return fmt::format("{}_{}_", spelling, fmt::join(arguments, "_"));
}

/// As base::Shape::Spelling, for any type that a parameter or a collection's element has.
std::string SpellingOf(CXType type) {
  // `canonical` decides which case applies, while `bare` still knows the alias that a delegate was
  // declared with.
  const CXType bare = Bare(type);
  const CXType canonical = clang_getCanonicalType(bare);
  switch (canonical.kind) {
    case CXType_Bool:
      return "Boolean";
    case CXType_Char_S:
    case CXType_SChar:
      return "SByte";
    case CXType_Char_U:
    case CXType_UChar:
      return "Byte";
    case CXType_Char16:
    case CXType_Char32:
    case CXType_WChar:
      return "Char";
    case CXType_Short:
      return "Int16";
    case CXType_UShort:
      return "UInt16";
    case CXType_Int:
      return "Int32";
    case CXType_UInt:
      return "UInt32";
    case CXType_Long:
    case CXType_LongLong:
      return "Int64";
    case CXType_ULong:
    case CXType_ULongLong:
      return "UInt64";
    case CXType_Float:
      return "Single";
    case CXType_Double:
      return "Double";
    case CXType_Enum:
      return ScopedName(clang_getTypeDeclaration(canonical));
    case CXType_Record:
      break;
    default:
      return "Object";
  }

  if (IsDelegate(canonical)) {
    // An alias serves as the delegate's name: Clicked, declared in a class Button, gives
    // "Button_Clicked".
    if (bare.kind == CXType_Typedef) return ScopedName(clang_getTypeDeclaration(bare));
    return UnnamedDelegateSpelling(canonical);
  }
  const std::string name = TemplateNameOf(canonical);
  if (name == "std::basic_string" || name == "std::basic_string_view") return "String";
  if (name == "Any") return "Object";
  // libclang gives -1 for a type that is no template instance, so the test covers that as well as
  // an empty argument list.
  if (clang_Type_getNumTemplateArguments(canonical) <= 0) {
    return ScopedName(clang_getTypeDeclaration(canonical));
  }
  const CXType first = clang_Type_getTemplateArgumentAsType(canonical, 0);
  // These wrappers leave no trace in the name: a Handle<Font> is spelled "Font".
  if (name == "std::optional" || name == "Handle" || name == "Ref" || name == "WeakRef") {
    return SpellingOf(first);
  }
  // Nesting repeats the suffix: a vector of vectors of int is "Int32ArrayArray".
  if (name == "std::vector") return SpellingOf(first) + "Array";
  return GenericSpelling(canonical, name);
}

/// Only the kinds that base::Shape::Spelling cannot tell apart need a declared spelling.
bool NeedsDeclaredSpelling(CXType type) {
  // True for delegates and for template instances other than the strings, wrappers and vectors
  // listed below; dictionaries and sets are among those that need it.
  const CXType canonical = clang_getCanonicalType(Bare(type));
  if (canonical.kind != CXType_Record) return false;
  if (IsDelegate(canonical)) return true;
  if (clang_Type_getNumTemplateArguments(canonical) <= 0) return false;
  const std::string name = TemplateNameOf(canonical);
  return name != "std::basic_string" && name != "std::basic_string_view" &&
         name != "std::optional" && name != "Handle" && name != "Ref" && name != "WeakRef" &&
         name != "std::vector";
}

}  // namespace

std::string DeclaredSpellingsOf(CXCursor function) {
  std::vector<std::string> spellings;
  bool any = false;
  for (int i = 0; i < clang_Cursor_getNumArguments(function); ++i) {
    const CXType type = clang_getCursorType(clang_Cursor_getArgument(function, i));
    const bool needed = NeedsDeclaredSpelling(type);
    // A parameter that needs no spelling still takes an empty place, so that positions match:
    // (int, Delegate<void()>) gives ",Action".
    spellings.push_back(needed ? SpellingOf(type) : "");
    any = any || needed;
  }
  // Without any needed spelling the result is empty, rather than a row of commas.
  return any ? fmt::format("{}", fmt::join(spellings, ",")) : "";
}

}  // namespace typegen
