/*
 * Opens bundles, loads their assets on demand and finds scenes in them. Open puts each bundle on
 * one shared list, which the resolver and the scene finder search in order of opening. LoadAsset
 * turns a name into an index that serves both the file's entries and the slots, and Load fills the
 * slot. Loading recurses: a record's references come back through the resolver into LoadAsset.
 */
#include "platform/engine/assets/asset_bundle.h"

#include <algorithm>

#include "base/immortal.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/scene/frame_loop.h"

namespace OrvanEngine {
namespace {

// These Refs keep a bundle open when its caller holds none.
std::vector<Ref<AssetBundle>>& OpenBundles() {
  return base::Immortal<std::vector<Ref<AssetBundle>>>();
}

bool IsScene(const BundleFile::Entry& entry) {
  return entry.class_name == AssetRecord::kSceneClass;
}

}  // namespace

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const BundleFile::Entry& entry : file_->entries()) {
    if (!IsScene(entry)) names.push_back(entry.path);
  }
  return names;
}

Ref<Object> AssetBundle::LoadAsset(const std::string& name) {
  const std::optional<std::size_t> index = IndexOf(name);
  // The resolver comes through here too, so a reference that fails to load is logged and resolves
  // to none instead of throwing into the load around it.
  try {
    return index ? Load(*index) : nullptr;
  } catch (const std::exception& error) {
    base::LogError("Cannot load {}: {}", name, error.what());
    return nullptr;
  }
}

Ref<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name) {
  const Ref<AssetBundleRequest> request = MakeRef<AssetBundleRequest>();
  // The bundle may have been destroyed before this runs. The request is then done with no asset,
  // so that nobody waits for it forever.
  FrameLoop::Post([request, bundle = Ref(this), name] {
    if (bundle) request->asset_ = bundle->LoadAsset(name);
    request->done_ = true;
  });
  return request;
}

void AssetBundle::Unload(bool with_loaded_objects) {
  if (with_loaded_objects) {
    for (const Slot& slot : slots_) DestroyImmediate(slot.object.Lock());
  }
  DestroyImmediate(this);
}

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::uint64_t offset) {
  return Open(fmt::format("{} at byte {}", path, offset), [&] { return BundleFile(path, offset); });
}

Ref<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path,
                                                             std::uint64_t offset) {
  const Ref<AssetBundleCreateRequest> request = MakeRef<AssetBundleCreateRequest>();
  FrameLoop::Post([request, path, offset] {
    request->bundle_ = LoadFromFile(path, offset);
    request->done_ = true;
  });
  return request;
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(base::Bytes bytes) {
  return Open("memory", [&] { return BundleFile(std::move(bytes)); });
}

void AssetBundle::UnloadAll(bool with_loaded_objects) {
  while (!OpenBundles().empty()) OpenBundles().back()->Unload(with_loaded_objects);
}

// The file is read inside the try, through `read`, so that a malformed one is logged here with its
// source.
Ref<AssetBundle> AssetBundle::Open(std::string_view source, base::FunctionRef<BundleFile()> read) {
  try {
    OpenBundles().push_back(Ref<AssetBundle>::Adopt(new AssetBundle(read())));
  } catch (const base::Error& error) {
    base::LogError("Cannot open the bundle in {}: {}", source, error.what());
    return nullptr;
  }
  SceneManager::SetFinder(&FindScene);
  return OpenBundles().back();
}

SceneManager::Builder AssetBundle::FindScene(const std::string& name) {
  // The slash makes the whole file name match: "Level1" finds "scenes/level1.scene" but not
  // "scenes/mylevel1.scene".
  const std::string ending = "/" + base::ToLower(name) + ".scene";
  for (const Ref<AssetBundle>& bundle : OpenBundles()) {
    for (const BundleFile::Entry& entry : bundle->file_->entries()) {
      if (!IsScene(entry) || !entry.path.ends_with(ending)) continue;
      // The builder holds its own copies of the Ref and the entry, as it may run after this walk
      // is over. The scene is read only then.
      return [bundle, entry] { return BuildScene(bundle->file_->Read(entry), bundle->Resolver()); };
    }
  }
  return nullptr;
}

// Only the name asked for is lowered; the paths in the file are compared as they are.
std::optional<std::size_t> AssetBundle::IndexOf(const std::string& name) const {
  const std::vector<BundleFile::Entry>& entries = file_->entries();
  const auto found = std::ranges::find(entries, base::ToLower(name), &BundleFile::Entry::path);
  if (found == entries.end() || IsScene(*found)) return std::nullopt;
  return found - entries.begin();
}

Ref<Object> AssetBundle::Load(std::size_t index) {
  Slot& slot = slots_[index];
  if (slot.object) return slot.object.Lock();

  const BundleFile::Entry& entry = file_->entries()[index];
  // If A refers to B and B to A, the inner load of A finds the flag set and fails. The guard that
  // clears the flag comes after this line, so that the failing call leaves the outer one's flag
  // alone.
  if (std::exchange(slot.loading, true)) base::Fail("{} refers to itself", entry.path);
  const base::ScopeExit loaded([&] { slot.loading = false; });

  const Ref<Object> object = LoadRecord(file_->ReadLeavingData(entry), Resolver());
  // The slot is weak and would not keep the object alive by itself; Resources does that.
  slot.object = object;
  Resources::Keep(object);
  return object;
}

AssetResolver AssetBundle::Resolver() {
  // Its own bundle comes first, then the open ones. It holds a bare pointer, so the bundle must
  // outlive it.
  return [this](const std::string& path) -> Ref<Object> {
    if (Contains(path)) return LoadAsset(path);
    for (const Ref<AssetBundle>& other : OpenBundles()) {
      if (other->Contains(path)) return other->LoadAsset(path);
    }
    return nullptr;
  };
}

void AssetBundle::DestroyNow() {
  // Off the list first, so that no search meets a bundle whose file is closed.
  std::erase(OpenBundles(), this);
  file_.reset();
  MarkDestroyed();
}

}  // namespace OrvanEngine
