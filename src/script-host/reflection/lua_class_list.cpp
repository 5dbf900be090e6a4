#include "script-host/reflection/lua_class_list.h"

#include <fmt/core.h>

#include "base/file.h"

namespace client {
namespace {

std::string ParameterTypes(const base::MethodInfo& method) {
  std::string types;
  for (std::size_t i = 0; i < method.parameters.size(); ++i) {
    types += "   " + method.ParameterSpelling(i);
  }
  return types.empty() ? "NULL" : types;
}

}  // namespace

std::span<const FuncInfo> LuaClassList::AddFuncInfo(const base::TypeInfo& type) {
  const auto [entry, is_new] = classes.try_emplace(&type);
  std::vector<FuncInfo>& infos = entry->second;
  if (is_new) {
    for (const base::MethodInfo* method : type.AllMethods()) {
      if (method->is_scripted()) infos.push_back({method->name, method});
    }
    RenameOverLoadFunc(infos);
  }
  return infos;
}

void LuaClassList::RenameOverLoadFunc(std::vector<FuncInfo>& infos) {
  std::unordered_map<std::string_view, int> counts;
  for (FuncInfo& info : infos) {
    const int earlier = counts[info.method->name]++;
    if (earlier > 0) info.funcName += std::to_string(earlier);
  }
}

void LuaClassList::PrintLuaClassList() {
  std::string text;
  for (const auto& [type, infos] : classes) {
    text += fmt::format("================================\n{}\n", type->full_name);
    for (const FuncInfo& info : infos) {
      text += fmt::format("Class:   {}\nFuncName:  {}{}\nParamType:  {}\n", type->full_name,
                          info.method->is_static() ? "Static  " : " ", info.funcName,
                          ParameterTypes(*info.method));
    }
  }
  base::WriteFileAtomically("./FuncInfoFile.txt", text);
}

}  // namespace client
