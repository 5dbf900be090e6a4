#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "pack/source_tree.h"
#include "platform/engine/assets/asset_record.h"

namespace pack {

/// The entries of a pack, by name.
using Entries = std::map<std::string, base::Bytes>;

/// What the importers have made of a source tree.
struct Imported {
  struct Record {
    OrvanEngine::AssetRecord asset;
    std::string file;  ///< Its source file, as found below its content folder, for error messages.
  };

  std::vector<Record> records;  ///< These go into bundles.
  Entries raw;                  ///< These go into the pack as they are.
  /// For the scripts, templates and scenes: the entry's or the asset's name, and its source file,
  /// which the client's messages name.
  std::map<std::string, std::string> sources;
};

/// One source file on its way in: what an importer reads from, and adds to.
/// An importer reports a fault by throwing; the file's name is added for it.
class Import {
 public:
  Import(const SourceTree& tree, std::string path, std::string_view ending, Imported& output);

  const SourceTree& tree() const { return tree_; }
  const std::string& path() const { return path_; }  ///< "UI/Login.prefab.json"
  const std::string& stem() const { return stem_; }  ///< "UI/Login"

  /// How documents refer to the file's asset: its path less a final ".json".
  std::string asset_path() const;

  base::Bytes Read() const { return tree_.Read(path_); }
  std::string ReadText() const { return tree_.ReadText(path_); }

  /// The file as JSON, in which comments are allowed.
  nlohmann::json ReadJson() const;

  /// The object in the file of the same name plus ".json", which holds the authored fields of an
  /// asset whose own file is no JSON. Empty when there is no such file.
  nlohmann::json ReadSidecar() const;

  /// Adds the file's asset.
  void AddAsset(std::string_view class_name, const nlohmann::json& document, base::Bytes data = {});

  /// Adds a further asset of the file, after that one. Documents refer to it as "<asset
  /// path>#<part>", which this returns.
  std::string AddPart(std::string_view part, std::string_view class_name,
                      const nlohmann::json& document, base::Bytes data = {});

  /// Adds an asset that loads by itself, as if it were the file "<stem>/<name><extension>".
  /// Returns that path.
  std::string AddBelow(std::string_view name, std::string_view extension,
                       std::string_view class_name, const nlohmann::json& document,
                       base::Bytes data);

  /// Adds an entry of the pack that is no bundle.
  void AddRaw(const std::string& name, base::Bytes bytes);

  /// Has the client name the file where it names the entry, or the asset, of this name.
  void NameSource(const std::string& name);

 private:
  void AddRecord(const std::string& asset_path, std::string_view name, std::string_view class_name,
                 const nlohmann::json& document, base::Bytes data);

  const SourceTree& tree_;
  const std::string path_;
  const std::string stem_;
  Imported& output_;
};

/// Compiles a script with the client's own loader, so that every script that passes loads there.
/// Throws Error with the compiler's message, which names the file and the line as a compiler of any
/// language would.
void CompileScript(std::string_view script, const std::string& file);

/// Runs each file of the tree through the importer for its ending. Throws Error, naming the file,
/// for one that fails or that no importer takes.
Imported ImportAll(const SourceTree& tree);

}  // namespace pack
