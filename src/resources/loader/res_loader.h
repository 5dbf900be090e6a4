#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/scene/routine.h"
#include "script-host/driver/load_bundle_node.h"

namespace OrvanEngine {
class SpriteCollectionData;
}

namespace client {

/// Gets assets, scenes, shaders and raw files out of the pack.
///
/// A bundle is opened once, after the bundles that it depends on, and stays open while another
/// holds it or one of its assets is cached. Assets are cached weakly: whoever wants one to survive
/// UnloadUnusedAssets keeps a Ref. Asset names are paths without an extension, in any case of
/// letters.
///
/// What cannot be loaded is logged, and comes back empty. Only InitData throws.
class SK_STATIC ResLoader {
 public:
  using OnLoad = Delegate<void(Ref<OrvanEngine::Object>)>;

  /// An entry of the bundle cache.
  class BundleNode : public HostObject {
   public:
    explicit BundleNode(std::string name) : name_(std::move(name)) {}

    /// The last of the holders and the cached assets to go unloads the bundle.
    void Retain() { ++ref_count_; }
    void Release(bool unloadAllLoadedObjects);
    void UnloadAsset(const std::string& name);

    /// Holds the other bundle until this one is unloaded.
    void AddDependency(BundleNode& dependency);

    /// By its path below the common prefix, or the bundle's first asset for the empty name.
    Ref<OrvanEngine::Object> LoadAsset(const std::string& name) const;

    /// Leaves the cache and releases its dependencies, unless it is resident.
    void Unload(bool unloadAllLoadedObjects);

   private:
    friend class ResLoader;

    Ref<OrvanEngine::AssetBundle> bundle_;  // Empty when it could not be opened.
    std::string name_;
    int ref_count_ = 0;
    bool unloadable_ = true;
    int loadedAsset_count_ = 0;
    std::vector<Ref<BundleNode>> dependencies_;
  };

  /// For the scripts' own use. Clearing the object pool resets it.
  static inline bool ShowNeedPreLoad = false;

  /// Opens the pack in the data folder. Throws "data file do not exist" when that fails.
  static void InitData();

  /// Opens the pack in another folder, whose path ends in a slash, for reading only.
  static void InitStreamingAssetsPath(const std::string& path);

  /// Reads the manifest and the index of the open pack and opens the resident bundles, unless that
  /// has been done. Before this, Load gives nothing.
  static void Init();

  /// The same with no resident bundle but the shaders'.
  static void InitSmallData();

  /// A name that the index lacks is taken for a bundle's, and gives its first asset. So loading the
  /// name of a scene gives nothing, but makes that scene known to the engine.
  static Ref<OrvanEngine::Object> Load(const std::string& name);

  /// Takes backslashes for slashes. The type narrows nothing.
  static Ref<OrvanEngine::Object> Load(const std::string& path, const Ref<base::Type>& type);
  static void LoadNoReturn(const std::string& name) { Load(name); }
  static Ref<OrvanEngine::Object> LoadBundleFile(const std::string& path) { return Load(path); }

  /// Empty for an asset of another class, too.
  static Ref<OrvanEngine::SpriteCollectionData> LoadCollectionData(const std::string& path);

  /// A shader of the resident bundle, by its path without the extension. Logs nothing.
  static Ref<OrvanEngine::Object> LoadAsset(const std::string& path);

  /// Loads the first asset of the bundle of that name: before this returns when the bundle is open,
  /// else through the application driver's queue. For a bundle that cannot be opened, `onload` is
  /// never called.
  static void LoadAsync(const std::string& name, const OnLoad& onload);

  static Ref<OrvanEngine::AssetBundleCreateRequest> LoadBundleAsync(const std::string& name);

  /// The bundle's first asset; empty when it has none.
  static Ref<OrvanEngine::AssetBundleRequest> LoadAssetAsync(OrvanEngine::AssetBundle& bundle);

  /// Not cached: the caller unloads it.
  static Ref<OrvanEngine::AssetBundle> LoadFromMemory(const base::Bytes& bytes);

  /// An entry of the pack, by its exact name. Runs Init first.
  static std::optional<base::Bytes> LoadRaw(const std::string& relativePath);

  /// A plain file outside the pack.
  static std::optional<base::Bytes> LoadFile(const std::string& fullPath);

  /// Enters an open bundle into the cache. A name that has an open one already throws.
  static Ref<BundleNode> AddBundleNode(Ref<OrvanEngine::AssetBundle> bundle,
                                       const std::string& name, bool unloadable);
  static Ref<OrvanEngine::AssetBundle> GetAssetBundle(const std::string& name);
  static bool CheckBundle(const std::string& name);

  /// Closes a scene's bundle, and leaves its objects alone.
  static void UnloadScene(const std::string& scene_path, const std::string& env_path);

  /// Has the engine sweep, and closes the bundles that nothing needs afterwards.
  static void UnloadUnusedAssets();

  /// Has the engine sweep. With `unloadAll`, first unloads every bundle, resident ones too,
  /// together with its objects.
  static void UnloadBundles(bool unloadAll);

  /// Unloads everything and closes the pack. It is harmless when that is closed.
  static void Close();

  SK_HOST_SECTION;

  /// Counts the indexes that the loader has read (Init, InitSmallData): what it could not load may
  /// be there after the next. 0 before the first.
  static int index_generation();

  /// InitData for a caller that handles the failure: why the pack did not open, naming the file
  /// that is missing or damaged, or nothing when it opened. Logs nothing.
  static std::optional<std::string> OpenData();

  /// Empty for an asset of another class, too. Takes backslashes for slashes.
  template <class T>
  static Ref<T> Load(const std::string& path) {
    return Cast<T>(Load(path, nullptr));
  }

  /// One turn of the application driver's queue.
  static OrvanEngine::Routine ServeBundleNode(LoadBundleNode node);

 private:
  struct AssetNode;
  struct State;

  static State& state();

  static void InitPath();
  static void LoadDependence();
  static void LoadDefault();
  static Ref<OrvanEngine::AssetBundle> OpenResident(const std::string& name);

  static Ref<BundleNode> FindBundleNode(const std::string& name);
  static Ref<BundleNode> OpenBundleNode(const std::string& name);
  static void GetDependencies(BundleNode& main_node, const std::string& bundle_name);
  static Ref<OrvanEngine::AssetBundle> LoadBundle(const std::string& name);

  static Ref<OrvanEngine::Object> GetAsset(const std::string& name);
  static void AddAsset(const std::string& name, const Ref<BundleNode>& bundle,
                       const Ref<OrvanEngine::Object>& asset);
};

}  // namespace client
