// Writes the type descriptions of one folder's headers. docs/architecture.md has the rules.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "type_reader.h"
#include "writer.h"

namespace {

namespace fs = std::filesystem;

/// Leaves a file that already holds the text alone, so that nothing is rebuilt for it.
void WriteIfChanged(const fs::path& path, const std::string& text) {
  std::ostringstream old;
  old << std::ifstream(path).rdbuf();
  if (old.str() == text) return;
  fs::create_directories(path.parent_path());
  if (!(std::ofstream(path) << text << std::flush)) {
    throw std::runtime_error("Cannot write " + path.string());
  }
}

/// "src/base/ref.h" is included as "base/ref.h", and so for the other top folders.
std::string IncludePathOf(const fs::path& header, const fs::path& root) {
  const std::string path = header.lexically_relative(root).generic_string();
  return path.substr(path.find('/') + 1);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto separator = std::ranges::find(arguments, "--");
  if (separator == arguments.end() || separator - arguments.begin() < 4) {
    std::fputs("Usage: typegen MODULE OUTPUT ROOT HEADER... -- COMPILER_FLAG...\n", stderr);
    return 2;
  }
  const std::string& module = arguments[0];
  const std::string& output = arguments[1];
  const std::string& root = arguments[2];
  const std::vector<std::string> headers(arguments.begin() + 3, separator);

  const typegen::Folder folder = typegen::ReadHeaders(headers, {separator + 1, arguments.end()});
  std::vector<std::string> includes;
  for (const std::string& header : headers) includes.push_back(IncludePathOf(header, root));
  WriteIfChanged(output, typegen::WriteSource(module, includes, folder.types));
  WriteIfChanged(output + ".d", fmt::format("{}: {}\n", output, fmt::join(folder.inputs, " ")));
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
