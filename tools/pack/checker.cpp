#include "pack/checker.h"

namespace pack {
namespace {

using namespace OrvanEngine;

/// Already names its file, which those that refer to that file must not repeat.
class FileError : public base::Error {
  using Error::Error;
};

class Checker {
 public:
  explicit Checker(const std::vector<Imported::Record>& records) {
    for (const Imported::Record& record : records) {
      const auto [other, is_new] = records_.emplace(record.asset.path, &record);
      if (!is_new) base::Fail("{}: {} has the same name", record.file, other->second->file);
    }
  }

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
    if (const auto known = loaded_.find(path); known != loaded_.end()) return known->second;
    if (!references_.try_emplace(path).second) base::Fail("it refers back to {}", record.file);

    const AssetResolver resolve = [&](const std::string& target) -> Ref<Object> {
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
    for (const Handle<GameObject> root : BuildScene(record, resolve))
      Object::DestroyImmediate(root);
    return nullptr;
  }

  std::map<std::string, const Imported::Record*> records_;
  std::map<std::string, Ref<Object>> loaded_;
  References references_;
};

}  // namespace

References CheckRecords(const std::vector<Imported::Record>& records) {
  return Checker(records).Run();
}

}  // namespace pack
