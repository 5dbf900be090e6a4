#pragma once

#include <string>
#include <vector>

// What the reader finds in the headers, and the writer turns into source.

namespace typegen {

struct Method {
  std::string name;
  std::string pointer;  ///< A constant expression for the function or member function.
  bool scripted = true;
  std::string spellings;  ///< See DeclaredSpellingsOf.
};

struct Field {
  std::string name;
  std::string pointer;  ///< A constant expression for the member or the static variable.
  bool scripted = false;
  bool authored = false;
  bool read_only = false;
};

struct Type {
  std::string kind;  ///< An enumerator of base::TypeKind.
  std::string cpp_name;
  std::string name;
  std::string full_name;
  bool authored_in_place = false;
  std::vector<std::string> lineage;  ///< C++ names, from HostObject down to this type.
  std::vector<Method> constructors;
  std::vector<Field> fields;
  std::vector<Method> methods;
  std::vector<std::string> enumerators;
};

}  // namespace typegen
