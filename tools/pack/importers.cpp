// Which file becomes what.

#include <nlohmann/json.hpp>

#include "base/scope_exit.h"
#include "base/text.h"
#include "pack/gltf/model_importer.h"
#include "pack/import.h"
#include "pack/render/render_importers.h"
#include "pack/tables/table_baker.h"
#include "platform/core/lua/source_loading.h"
#include "platform/engine/audio/audio_clip.h"

namespace pack {
namespace {

using OrvanEngine::AssetRecord;

// The record's path is lowercased when it is added, so the source is registered under the
// lowercase name too: "UI/Login.prefab.json" is known as "ui/login.prefab".
void ImportTemplate(Import& import) {
  import.AddAsset(AssetRecord::kTemplateClass, import.ReadJson());
  import.NameSource(base::ToLower(import.asset_path()));
}

void ImportScene(Import& import) {
  import.AddAsset(AssetRecord::kSceneClass, import.ReadJson());
  import.NameSource(base::ToLower(import.asset_path()));
}

// The document chooses its own class, and is stored whole, with the "class" field still in it.
void ImportDataAsset(Import& import) {
  const nlohmann::json document = import.ReadJson();
  // This has to come before the lookup, because operator[] on a const document has no defined
  // result for a missing key.
  if (!document.contains("class")) base::Fail("\"class\" is missing");
  import.AddAsset(document["class"].get<std::string>(), document);
}

void ImportTextAsset(Import& import) {
  import.AddAsset("TextAsset", import.ReadSidecar(), import.Read());
}

void ImportSound(Import& import) {
  base::Bytes file = import.Read();
  OrvanEngine::AudioClip::CheckFormat(file);
  import.AddAsset("AudioClip", import.ReadSidecar(), std::move(file));
}

void ImportMovie(Import& import) {
  import.AddAsset("VideoClip", import.ReadSidecar(), import.Read());
}

// The text is compiled as a check, but the pack receives the source bytes themselves:
// "Game/Main.lua" becomes the entry "Game/Main.txt". Compiling comes first, since the bytes are
// moved away afterwards. The entry and its source name use the same spelling, with the case kept.
void ImportScript(Import& import) {
  base::Bytes script = import.Read();
  CompileScript(base::AsText(script), import.tree().FileOf(import.path()));
  import.AddRaw(import.stem() + ".txt", std::move(script));
  import.NameSource(import.stem() + ".txt");
}

void ImportRaw(Import& import) { import.AddRaw(import.stem(), import.Read()); }

// One table gives one or two raw entries: "Data/Items.csv" becomes "Data/Items_ndb", and also
// "Data/Items_tbl" when the baker has filled that half.
void ImportTable(Import& import) {
  BakedTable table = BakeTable(base::AsText(import.Read()));
  import.AddRaw(import.stem() + "_ndb", std::move(table.ndb));
  if (!table.tbl.empty()) import.AddRaw(import.stem() + "_tbl", std::move(table.tbl));
}

/// For files that other files bring in, or that are there for people.
void Skip(Import&) {}

struct Importer {
  std::string_view ending;
  void (*run)(Import&);
};

// The first matching ending wins. No ending here is the end of another, so the order has no effect
// yet, but a plain ".json" would have to follow the longer ones. Endings must be in lower case,
// because the path is lowercased before the comparison.
constexpr Importer kImporters[] = {
    {".prefab.json", ImportTemplate},
    {".scene.json", ImportScene},
    {".asset.json", ImportDataAsset},
    {".txt", ImportTextAsset},
    {".bytes", ImportTextAsset},
    {".wav", ImportSound},
    {".ogg", ImportSound},
    {".mp4", ImportMovie},
    {".gltf", ImportModel},
    {".glb", ImportModel},

    {".png", ImportTexture},
    {".jpg", ImportTexture},
    {".jpeg", ImportTexture},
    {".shader", ImportShader},
    {".inc", Skip},
    {".mat.json", ImportMaterial},
    {".ttf", ImportFont},
    {".otf", ImportFont},
    {".ttc", ImportFont},
    {".font.json", ImportInstalledFont},

    {".lua", ImportScript},
    {".csv", ImportTable},
    {".raw", ImportRaw},

    {".bin", Skip},
    {".md", Skip},
};

void ImportFile(const SourceTree& tree, const std::string& path, Imported& output) {
  for (const Importer& importer : kImporters) {
    // Lowercase is used for the comparison alone; the importer gets the path as it was found.
    if (!base::ToLower(path).ends_with(importer.ending)) continue;
    Import import(tree, path, importer.ending, output);
    return importer.run(import);
  }
  // "Icons/Coin.png.json" passes without an asset of its own when "Icons/Coin.png" exists, since
  // that file's importer may read it as its sidecar. Any other unmatched file is an error, so a
  // misspelt ending doesn't go unnoticed.
  const bool is_sidecar = path.ends_with(".json") && tree.Contains(path.substr(0, path.rfind('.')));
  if (!is_sidecar) base::Fail("No importer takes this kind of file");
}

}  // namespace

void CompileScript(std::string_view script, const std::string& file) {
  using core::LuaAPI;
  lua_State* const L = LuaAPI::luaL_newstate();
  const base::ScopeExit close([L] { LuaAPI::lua_close(L); });
  // In Lua a leading "@" marks the chunk's name as a file name, so messages begin with
  // "file:line:", the form that ImportAll looks for.
  if (core::LoadSource(L, script, "@" + file) != core::ThreadStatus::LUA_OK) {
    // The message lies on top of the Lua stack, so it is formatted while the state is open;
    // unwinding closes the state afterwards.
    base::Fail("{}", LuaAPI::lua_tolstring(L, -1));
  }
}

Imported ImportAll(const SourceTree& tree) {
  Imported output;
  for (const std::string& path : tree.Paths()) {
    try {
      ImportFile(tree, path, output);
    } catch (const std::exception& error) {
      // A compiler's message already begins with the file's name and line. The name is the one
      // found, which says in which of the folders the file lies.
      const std::string_view message = error.what();
      // A message such as "src/Main.lua:3: ..." is rethrown unchanged, while "No importer takes
      // this kind of file" gets the file's name in front. Either way the first failing file ends
      // the import, and no partial output is returned.
      if (message.starts_with(tree.FileOf(path) + ':')) throw;
      base::Fail("{}: {}", tree.FileOf(path), message);
    }
  }
  return output;
}

}  // namespace pack
