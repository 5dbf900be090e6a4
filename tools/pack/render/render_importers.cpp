/*
 * Turns pictures, shaders, materials and fonts into assets. Pictures and font files keep their
 * bytes and take their fields from the sidecar, and a material is its JSON alone. A shader is
 * flattened into one text by following its includes through the source tree. An installed font has
 * a document in the tree, but its bytes come from the machine's font folders.
 */
#include "pack/render/render_importers.h"

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/file.h"
#include "base/text.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kInclude = "#include";
constexpr int kMaxIncludeDepth = 16;

/// The path in the tree that an #include line of the file `from` names.
std::string IncludedPath(std::string_view line, const std::string& from) {
  // A line such as #include "common.inc" splits into three pieces, with the name in the middle;
  // fewer mean that a quote is missing.
  const std::vector<std::string_view> pieces = base::Split(line, '"');
  if (pieces.size() < 3) base::Fail("{} needs a name in quotes: {}", from, line);
  // Names are relative to the including file. From "Shaders/UI/Glow.shader", "../common.inc" gives
  // "Shaders/common.inc"; the ".." must be resolved, because the tree looks paths up as plain
  // text.
  return (fs::path(from).parent_path() / pieces[1]).lexically_normal().generic_string();
}

std::string ExpandIncludes(const SourceTree& tree, const std::string& path, int depth) {
  // The shader itself has depth 0, so 16 nested includes pass and the 17th fails. The limit is
  // what ends the recursion when files include each other.
  if (depth > kMaxIncludeDepth) base::Fail("{} is included in a circle", path);
  const std::string text = tree.ReadText(path);
  std::string_view lines = base::SkipByteOrderMark(text);
  // Otherwise the split would yield an empty last line, and each included file would add a blank
  // line to the result.
  if (lines.ends_with('\n')) lines.remove_suffix(1);

  std::string expanded;
  for (const std::string_view line : base::Split(lines, '\n')) {
    if (base::Trim(line).starts_with(kInclude)) {
      expanded += ExpandIncludes(tree, IncludedPath(line, path), depth + 1);
    } else {
      // The newline is added even if the file's last line had none, so an included text can't run
      // into the line after it.
      expanded.append(line).append("\n");
    }
  }
  return expanded;
}

}  // namespace

std::string FindInstalledFont(const std::string& file_name) {
  const char* const setting = std::getenv("XDG_DATA_DIRS");
  // The folders of the environment come first, so their fonts win over the same file name in the
  // two standard ones.
  const std::string folders = std::string(setting ? setting : "") + ":/usr/local/share:/usr/share";
  for (const std::string_view folder : base::Split(folders, ':')) {
    // An unset variable leaves an empty first piece, which would otherwise mean a "fonts" folder
    // below the working directory.
    if (folder.empty()) continue;
    std::error_code missing;
    // With the error code, a folder that doesn't exist gives an empty range instead of an
    // exception, and the search moves on.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(
             fs::path(folder) / "fonts", fs::directory_options::skip_permission_denied, missing)) {
      if (entry.path().filename() == file_name) return entry.path();
    }
  }
  base::Fail("The font {} is not installed", file_name);
}

void ImportTexture(Import& import) {
  import.AddAsset("Texture2D", import.ReadSidecar(), import.Read());
}

void ImportShader(Import& import) {
  import.AddAsset("Shader", nlohmann::json::object(),
                  base::ToBytes(ExpandIncludes(import.tree(), import.path(), 0)));
}

void ImportMaterial(Import& import) { import.AddAsset("Material", import.ReadJson()); }

void ImportFont(Import& import) { import.AddAsset("Font", import.ReadSidecar(), import.Read()); }

void ImportInstalledFont(Import& import) {
  nlohmann::json document = import.ReadJson();
  if (!document.contains("installed")) base::Fail("\"installed\" is missing");
  const std::string path = FindInstalledFont(document["installed"].get<std::string>());
  std::optional<base::Bytes> file = base::ReadFile(path);
  if (!file) base::Fail("Cannot read {}", path);
  // The field has served to find the file; the asset's document keeps the remaining ones.
  document.erase("installed");
  import.AddAsset("Font", document, std::move(*file));
}

}  // namespace pack
