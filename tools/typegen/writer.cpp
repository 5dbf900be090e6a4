#include "writer.h"

#include <fmt/format.h>

namespace typegen {
namespace {

std::string Row(const Method& method) {
  const std::string spellings =
      method.spellings.empty() ? "" : fmt::format(", \"{}\"", method.spellings);
  return fmt::format("Method<{}>(\"{}\", {}{})", method.pointer, method.name,
                     method.scripted ? "MethodInfo::kScripted" : "0", spellings);
}

std::string Row(const Field& field) {
  std::vector<std::string> flags;
  if (field.scripted) flags.emplace_back("FieldInfo::kScripted");
  if (field.authored) flags.emplace_back("FieldInfo::kAuthored");
  if (field.read_only) flags.emplace_back("FieldInfo::kReadOnly");
  return fmt::format("Field<{}>(\"{}\", {})", field.pointer, field.name, fmt::join(flags, " | "));
}

std::string Row(const std::string& row) { return row; }

/// Collects the member tables of all types, and the TypeInfo rows that point to them.
class Writer {
 public:
  void Add(const Type& type) {
    ++count_;
    tables_ += fmt::format("// {}\n", type.cpp_name);
    rows_ += fmt::format(
        "    {{.name = \"{}\",\n     .full_name = \"{}\",\n     .kind = TypeKind::{},\n"
        "     .authored_in_place = {},\n     .lineage = kLineage<{}>,\n     .native = &typeid({})",
        type.name, type.full_name, type.kind, type.authored_in_place, fmt::join(type.lineage, ", "),
        type.cpp_name);

    std::vector<std::string> enumerators;
    for (const std::string& name : type.enumerators) {
      enumerators.push_back(
          fmt::format("{{\"{}\", static_cast<std::int64_t>({}::{})}}", name, type.cpp_name, name));
    }
    AddTable("MethodInfo", "constructors", type.constructors);
    AddTable("FieldInfo", "fields", type.fields);
    AddTable("MethodInfo", "methods", type.methods);
    AddTable("EnumeratorInfo", "enumerators", enumerators);

    if (type.kind == "kClass" || type.kind == "kValue") {
      AddMember("create", fmt::format("Creator<{}>()", type.cpp_name));
    }
    if (type.kind == "kClass")
      AddMember("has_instance", fmt::format("&HasInstance<{}>", type.cpp_name));
    tables_ += "\n";
    rows_ += "},\n";
  }

  std::string Text() const {
    if (count_ == 0) return "constexpr std::span<const TypeInfo> kTypes;\n";
    return fmt::format("{}constexpr TypeInfo kTypes[] = {{\n{}}};\n", tables_, rows_);
  }

 private:
  void AddMember(std::string_view member, const std::string& value) {
    rows_ += fmt::format(",\n     .{} = {}", member, value);
  }

  template <class Entry>
  void AddTable(std::string_view row_type, std::string_view member,
                const std::vector<Entry>& entries) {
    if (entries.empty()) return;
    const std::string table = fmt::format("{}_{}", member, count_);
    tables_ += fmt::format("constexpr {} {}[] = {{\n", row_type, table);
    for (const Entry& entry : entries) tables_ += fmt::format("    {},\n", Row(entry));
    tables_ += "};\n";
    AddMember(member, table);
  }

  int count_ = 0;
  std::string tables_;
  std::string rows_;
};

}  // namespace

std::string WriteSource(const std::string& module, const std::vector<std::string>& includes,
                        const std::vector<Type>& types) {
  Writer writer;
  for (const Type& type : types) writer.Add(type);

  std::string source = "// Written by tools/typegen from the headers below. Do not edit.\n\n";
  for (const std::string& include : includes) {
    if (!types.empty()) source += fmt::format("#include \"{}\"\n", include);
  }
  return source + fmt::format(
                      "#include \"base/types/describe.h\"\n\n"
                      "namespace base::describe {{\nnamespace {{\n\n{}\n}}  // namespace\n\n"
                      "extern \"C\" const TypeModule {}(kTypes);\n\n"
                      "}}  // namespace base::describe\n",
                      writer.Text(), module);
}

}  // namespace typegen
