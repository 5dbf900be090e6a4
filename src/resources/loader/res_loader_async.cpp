// The loader's side of the application driver's queue.

#include "resources/loader/res_loader_state.h"
#include "script-host/driver/global_update.h"

using namespace OrvanEngine;

namespace client {

// A name that is already cached, as an asset or as a bundle node, is answered within this call, so
// onload may run before LoadAsync returns. Other names go into the driver's queue and are answered
// through deliver.
void ResLoader::LoadAsync(const std::string& name, const OnLoad& onload) {
  const std::string key = base::ToLower(name);
  Ref<Object> asset = GetAsset(key);
  if (asset || CheckBundle(key)) {
    if (!asset) asset = FindBundleNode(key)->LoadAsset("");
    if (onload) onload(asset);
    return;
  }

  const auto deliver = [key, onload](Ref<Object> loaded) {
    const Ref<BundleNode> node = FindBundleNode(key);
    if (!node) return;
    AddAsset(key, node, loaded);
    if (onload) onload(loaded);
  };
  GlobalUpdate::get_Instance()->AddLoadBundleNode({key, deliver});
}

Routine ResLoader::ServeBundleNode(LoadBundleNode node) {
  // The reference points into the coroutine's own copy of the parameter, so it stays valid across
  // both waits.
  const std::string& name = node.bundle_name_;
  if (!GetAssetBundle(name)) {
    const Ref<AssetBundleCreateRequest> opening = LoadBundleAsync(name);
    if (!opening) co_return;
    co_await opening;

    const Ref<AssetBundle> opened = opening->get_assetBundle();
    // Checked again because another load may have registered the name during the wait, and
    // AddBundleNode fails for a bundle that is already open.
    if (!GetAssetBundle(name)) {
      GetDependencies(*AddBundleNode(opened, name, true), name);
    } else if (opened) {
      opened->Unload(false);  // A synchronous load was quicker.
    }
  }

  const Ref<AssetBundle> bundle = GetAssetBundle(name);
  const Ref<AssetBundleRequest> loading = bundle ? LoadAssetAsync(*bundle) : nullptr;
  if (!loading) co_return;
  co_await loading;
  if (node.onload_) node.onload_(loading->get_asset());
}

}  // namespace client
