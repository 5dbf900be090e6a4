// The loader's bundle cache.

#include "base/scope_exit.h"
#include "platform/core/pack/auther_file.h"
#include "resources/loader/res_loader_state.h"
#include "resources/log/qv_debug.h"
#include "script-host/vm/lua_instance.h"

using namespace OrvanEngine;

namespace client {
namespace {

/// Where a bundle starts in the pack's file "data".
std::optional<int> OffsetOf(const std::string& name) {
  const int offset = core::AutherFile::QVFile_GetDataOffset(name);
  // A negative offset means that the pack has no such name, while 0 is a valid start.
  if (offset >= 0) return offset;
  QVDebug::LogError(name + " not exsit" + LuaInstance::AtRunningScript());
  return std::nullopt;
}

std::optional<std::string> FirstAssetName(const AssetBundle& bundle) {
  const std::vector<std::string> names = bundle.GetAllAssetNames();
  if (names.empty()) return std::nullopt;
  return names.front();
}

}  // namespace

// A node unloads only when both counts are zero. With one holder and two cached assets, Release
// brings ref_count_ to 0 but nothing is unloaded; the second UnloadAsset then brings
// loadedAsset_count_ to 0 and unloads.
void ResLoader::BundleNode::Release(bool unloadAllLoadedObjects) {
  if (--ref_count_ == 0 && loadedAsset_count_ == 0) Unload(unloadAllLoadedObjects);
}

void ResLoader::BundleNode::UnloadAsset(const std::string&) {
  if (--loadedAsset_count_ == 0 && ref_count_ == 0) Unload(false);
}

// The count taken here is given back by the loop at the end of Unload, so a dependency that is
// added twice is also released twice.
void ResLoader::BundleNode::AddDependency(BundleNode& dependency) {
  dependency.Retain();
  dependencies_.emplace_back(&dependency);
}

// An empty name picks the first asset that the bundle lists, whose path is already complete. Any
// other name gets the prefix, so "ui/a.prefab" becomes "assets/resources/ui/a.prefab". The result
// is empty without an open bundle, or when the bundle lists no assets.
Ref<Object> ResLoader::BundleNode::LoadAsset(const std::string& name) const {
  if (!bundle_) return nullptr;
  const auto path = name.empty() ? FirstAssetName(*bundle_) : asset_path_prefix_ + name;
  return path ? bundle_->LoadAsset(*path) : nullptr;
}

void ResLoader::BundleNode::Unload(bool unloadAllLoadedObjects) {
  if (!unloadable_) return;
  // The map may hold the last reference to this node, and the erase below would then destroy it
  // while its dependencies are still to be released.
  const Ref<BundleNode> alive = this;
  // The member is emptied before the call, so a repeated Unload finds no bundle to unload a second
  // time.
  if (bundle_) std::exchange(bundle_, nullptr)->Unload(unloadAllLoadedObjects);

  // Holders and cached assets can outlast an unloading, and by then the name may have a new node.
  if (FindBundleNode(name_) == this) state().bundles_.erase(name_);
  // The list is moved out first, so a later Unload of this node cannot release the same
  // dependencies again. Each Release may in turn unload that dependency and go on to its own.
  for (const Ref<BundleNode>& dependency : std::exchange(dependencies_, {})) {
    dependency->Release(unloadAllLoadedObjects);
  }
}

Ref<AssetBundle> ResLoader::LoadBundle(const std::string& name) {
  const std::optional<int> offset = OffsetOf(name);
  return offset ? AssetBundle::LoadFromFile(state().data_path_ + "data", *offset) : nullptr;
}

Ref<AssetBundleCreateRequest> ResLoader::LoadBundleAsync(const std::string& name) {
  const std::optional<int> offset = OffsetOf(name);
  return offset ? AssetBundle::LoadFromFileAsync(state().data_path_ + "data", *offset) : nullptr;
}

Ref<AssetBundleRequest> ResLoader::LoadAssetAsync(AssetBundle& bundle) {
  const std::optional<std::string> name = FirstAssetName(bundle);
  return name ? bundle.LoadAssetAsync(*name) : nullptr;
}

Ref<AssetBundle> ResLoader::LoadFromMemory(const base::Bytes& bytes) {
  return AssetBundle::LoadFromMemory(bytes);
}

Ref<ResLoader::BundleNode> ResLoader::FindBundleNode(const std::string& name) {
  const auto cached = state().bundles_.find(name);
  return cached != state().bundles_.end() ? cached->second : nullptr;
}

Ref<AssetBundle> ResLoader::GetAssetBundle(const std::string& name) {
  const Ref<BundleNode> node = FindBundleNode(name);
  // Empty both for an unknown name and for a node whose bundle did not open. CheckBundle tells the
  // two apart, as it is true for the second.
  return node ? node->bundle_ : nullptr;
}

bool ResLoader::CheckBundle(const std::string& name) { return state().bundles_.contains(name); }

Ref<ResLoader::BundleNode> ResLoader::AddBundleNode(Ref<AssetBundle> bundle,
                                                    const std::string& name, bool unloadable) {
  if (GetAssetBundle(name)) base::Fail("The bundle {} is open already", name);
  const Ref<BundleNode> node = MakeRef<BundleNode>(name);
  node->bundle_ = std::move(bundle);
  node->unloadable_ = unloadable;
  // A node without an open bundle passes the check above and is replaced here under the same name.
  return state().bundles_[name] = node;
}

Ref<AssetBundle> ResLoader::OpenResident(const std::string& name) {
  // The false makes Unload return at once for this node, whatever its counts. When the bundle does
  // not open, a node without one is registered, and the next call tries again.
  if (!GetAssetBundle(name)) AddBundleNode(LoadBundle(name), name, false);
  return GetAssetBundle(name);
}

/// The cached node, or a new one after its dependencies; empty when the bundle does not open.
Ref<ResLoader::BundleNode> ResLoader::OpenBundleNode(const std::string& name) {
  if (Ref<BundleNode> cached = FindBundleNode(name)) return cached;

  // Where dependencies form a ring, its last link is left out: that bundle is about to be opened.
  if (!state().opening_.insert(name).second) return nullptr;
  // The name has to leave the set on each way out, or later calls would take it for a link of a
  // ring and give up.
  const base::ScopeExit opened([&] { state().opening_.erase(name); });

  const Ref<BundleNode> node = MakeRef<BundleNode>(name);
  // If a needs b and b needs a, opening a puts it in opening_ and comes here for b. The request of
  // b for a returns empty, so b opens without that link, and then a opens with b as its
  // dependency.
  GetDependencies(*node, name);
  node->bundle_ = LoadBundle(name);
  if (!node->bundle_) return nullptr;
  return state().bundles_[name] = node;
}

void ResLoader::GetDependencies(BundleNode& main_node, const std::string& bundle_name) {
  if (!state().dependence_) return;
  // These are the direct dependencies only. Deeper ones are reached because OpenBundleNode calls
  // this method again for each node it creates.
  const std::vector<std::string> names = state().dependence_->GetDirectDependencies(bundle_name);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) {
      QVDebug::LogError(fmt::format("{} has empty dependency.{} {}", bundle_name, i, names.size()));
      continue;
    }
    const Ref<BundleNode> dependency = OpenBundleNode(names[i]);
    // A ring can lead back to main_node when ServeBundleNode has already registered it. A link to
    // itself would hold a count that only its own unloading gives back.
    if (dependency && dependency->bundle_ && dependency != &main_node)
      main_node.AddDependency(*dependency);
  }
}

void ResLoader::UnloadScene(const std::string& scene_path, const std::string&) {
  // This goes straight to Unload without looking at the counts, so only a resident node withstands
  // it.
  if (const Ref<BundleNode> node = FindBundleNode(base::ToLower(scene_path))) node->Unload(false);
}

}  // namespace client
