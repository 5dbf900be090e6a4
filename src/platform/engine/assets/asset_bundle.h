#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/scene/async_operation.h"
#include "platform/engine/scene/scene_manager.h"

namespace OrvanEngine {

class AssetBundleCreateRequest;
class AssetBundleRequest;

/// An open set of assets, templates and scenes. It stays open until it is unloaded.
///
/// What its assets refer to is looked for in all open bundles, so open the dependencies first. Its
/// scenes are there for SceneManager by their names. Every failure logs an error and gives none.
class AssetBundle final : public Object {
 public:
  /// In the order of the bundle, without the scenes.
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(const std::string& name) const { return IndexOf(name).has_value(); }

  /// By a name of GetAllAssetNames, in any case; none, and no error, for another name. It gives the
  /// same object for as long as that lives, which is at least until Resources sweeps it.
  Ref<Object> LoadAsset(const std::string& name);
  Ref<AssetBundleRequest> LoadAssetAsync(const std::string& name);

  /// Closes and destroys the bundle, with or without the objects that were loaded from it.
  void Unload(bool with_loaded_objects);

  SK_HOST_SECTION;

  static Ref<AssetBundle> LoadFromFile(const std::string& path, std::uint64_t offset = 0);
  static Ref<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path,
                                                         std::uint64_t offset = 0);
  static Ref<AssetBundle> LoadFromMemory(base::Bytes bytes);

  static void UnloadAll(bool with_loaded_objects);

 private:
  struct Slot {
    WeakRef<Object> object;
    bool loading = false;
  };

  explicit AssetBundle(BundleFile file) : file_(std::move(file)), slots_(file_->entries().size()) {}

  static Ref<AssetBundle> Open(std::string_view source, base::FunctionRef<BundleFile()> read);
  static SceneManager::Builder FindScene(const std::string& name);

  std::optional<std::size_t> IndexOf(const std::string& name) const;
  Ref<Object> Load(std::size_t index);
  AssetResolver Resolver();
  void DestroyNow() override;

  std::optional<BundleFile> file_;  // Closed on destruction.
  std::vector<Slot> slots_;         // One for each of the file's entries.
};

/// The asynchronous forms do their work at the start of the next frame.
class AssetBundleCreateRequest final : public AsyncOperation {
 public:
  bool get_isDone() const override { return done_; }
  /// Empty until the request is done, and when it has failed.
  Ref<AssetBundle> get_assetBundle() const { return bundle_; }

 private:
  friend class AssetBundle;

  Ref<AssetBundle> bundle_;
  bool done_ = false;
};

class AssetBundleRequest final : public AsyncOperation {
 public:
  bool get_isDone() const override { return done_; }
  Ref<Object> get_asset() const { return asset_; }

 private:
  friend class AssetBundle;

  Ref<Object> asset_;
  bool done_ = false;
};

}  // namespace OrvanEngine
