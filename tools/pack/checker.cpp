/*
 * Proves content by loading it, and collects on the way which asset refers to which. The checker
 * loads each record once, with its targets loaded inside it by recursion, and holds the objects
 * until it is itself destroyed. A second check walks the JSON of templates and scenes for script
 * behaviours and looks up their scripts among the entries. Either one stops at the first fault it
 * meets.
 */
#include "pack/checker.h"

#include <unordered_set>

#include <nlohmann/json.hpp>

#include "base/types/registry.h"
#include "platform/core/pack/pack_index.h"
#include "platform/engine/assets/document_node.h"

namespace pack {
namespace {

using namespace OrvanEngine;

/// Already names its file, which those that refer to that file must not repeat.
class FileError : public base::Error {
  using Error::Error;
};

// Keeps pointers to the records it is given, so these must stay where they are for as long as it
// runs.
class Checker {
 public:
  explicit Checker(const std::vector<Imported::Record>& records) {
    for (const Imported::Record& record : records) {
      const auto [other, is_new] = records_.emplace(record.asset.path, &record);
      if (!is_new) base::Fail("{}: {} has the same name", record.file, other->second->file);
    }
  }

  // Runs when a check throws as well, so that a bad file leaves none of the stored objects behind.
  ~Checker() {
    for (const auto& [path, object] : loaded_) Object::DestroyImmediate(object);
  }

  References Run() {
    for (const auto& [path, record] : records_) Load(*record);
    return references_;
  }

 private:
  /// Empty for a scene.
  Ref<Object> Load(const Imported::Record& record) {
    const std::string& path = record.asset.path;
    // Looked up by key and not by value, since a scene is stored as null.
    if (const auto known = loaded_.find(path); known != loaded_.end()) return known->second;
    // A path gets its references_ entry on the way in and its loaded_ entry on the way out, so one
    // with the first alone is still being loaded. If a refers to b and b to a, the second visit to
    // a throws here, and the catch in b's call makes it "b: it refers back to a".
    if (!references_.try_emplace(path).second) base::Fail("it refers back to {}", record.file);

    const AssetResolver resolve = [&](const std::string& target) -> Ref<Object> {
      // Noted before the lookup. A target that is no record resolves to null, and the reader
      // decides what to make of it.
      references_[path].insert(target);
      return records_.contains(target) ? Load(*records_.at(target)) : nullptr;
    };
    try {
      Ref<Object> object = Make(record.asset, resolve);
      return loaded_[path] = std::move(object);
    } catch (const FileError&) {
      throw;
    } catch (const std::exception& error) {
      throw FileError(fmt::format("{}: {}", record.file, error.what()));
    }
  }

  static Ref<Object> Make(const AssetRecord& record, const AssetResolver& resolve) {
    if (record.class_name != AssetRecord::kSceneClass) return LoadRecord(record, resolve);
    // A scene is built into live objects, which have to go before the next record is loaded.
    for (const Handle<GameObject> root : BuildScene(record, resolve))
      Object::DestroyImmediate(root);
    return nullptr;
  }

  std::map<std::string, const Imported::Record*> records_;
  std::map<std::string, Ref<Object>> loaded_;
  References references_;
};

/// Walks the documents for script behaviours, of every class that derives from the first one.
class ScriptPathChecker {
 public:
  ScriptPathChecker(const base::TypeInfo& behaviour, const Entries& entries)
      : behaviour_(behaviour) {
    // As the client finds them: by hash, so that case and backslashes do not count.
    for (const auto& [name, bytes] : entries) present_.insert(core::HashPackPath(name));
  }

  void Walk(const DocumentNode& node) const {
    if (node.json().is_array()) {
      for (const DocumentNode& element : node.Elements()) Walk(element);
    } else if (node.json().is_object()) {
      if (IsBehaviour(node)) CheckScript(node);
      for (const DocumentNode& member : node.Members()) Walk(member);
    }
  }

 private:
  bool IsBehaviour(const DocumentNode& node) const {
    const std::optional<DocumentNode> class_name = node.Member("class");
    if (!class_name || !class_name->json().is_string()) return false;
    const base::TypeInfo* const type = base::FindType(class_name->Text());
    // A class name that is not registered gives null and counts as no behaviour.
    return type && type->IsA(behaviour_);
  }

  void CheckScript(const DocumentNode& component) const {
    const std::optional<DocumentNode> script = component.Member("scriptShortPath");
    // A behaviour without a script path, or with an empty one, passes.
    if (!script || !script->json().is_string() || script->Text().empty()) return;
    if (!present_.contains(core::HashPackPath(script->Text())))
      script->Fail(fmt::format("there is no script \"{}\"", script->Text()));
  }

  const base::TypeInfo& behaviour_;
  std::unordered_set<std::int32_t> present_;
};

}  // namespace

void CheckScriptPaths(const std::vector<Imported::Record>& records, const Entries& entries) {
  const base::TypeInfo* const behaviour = base::FindType("LuaBehaviour");
  if (!behaviour) return;  // A program without the script host, which none of its content needs.
  const ScriptPathChecker checker(*behaviour, entries);
  for (const Imported::Record& record : records) {
    const std::string& kind = record.asset.class_name;
    if (kind != AssetRecord::kTemplateClass && kind != AssetRecord::kSceneClass) continue;
    const nlohmann::json document = nlohmann::json::parse(record.asset.document);
    try {
      checker.Walk(DocumentNode(document));
    } catch (const std::exception& error) {
      base::Fail("{}: {}", record.file, error.what());
    }
  }
}

References CheckRecords(const std::vector<Imported::Record>& records) {
  return Checker(records).Run();
}

}  // namespace pack
