#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/types/type_info.h"

namespace client {

/// A method as the reflection binding publishes it.
struct FuncInfo {
  std::string funcName;  ///< The method's own name, with its number if it is a later overload.
  const base::MethodInfo* method;
};

/// The reflected methods of each type that scripts have named, kept across restarts of the VM.
class LuaClassList {
 public:
  /// The methods that scripts see, the type's own first. Gathers them when first asked.
  static std::span<const FuncInfo> AddFuncInfo(const base::TypeInfo& type);

  /// For developers: writes all that was gathered to "FuncInfoFile.txt" in the working directory.
  static void PrintLuaClassList();

 private:
  /// The first method of a name keeps it, and later ones are numbered: Foo, Foo1, Foo2.
  static void RenameOverLoadFunc(std::vector<FuncInfo>& infos);

  static inline std::unordered_map<const base::TypeInfo*, std::vector<FuncInfo>> classes;
};

}  // namespace client
