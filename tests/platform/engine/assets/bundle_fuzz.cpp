// Checksums keep mutations away from the documents, so each input is tried both as a whole bundle
// and as the document of a sound one.

#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/scene/frame_loop.h"
#include "support/fuzz/fuzz.h"

using namespace OrvanEngine;

namespace {

base::Bytes BundleOf(std::string_view document) {
  return BundleFile::Write({{.path = "assets/resources/a",
                             .class_name = "GameObject",
                             .document = std::string(document)},
                            {.path = "assets/resources/b", .class_name = "GameObject"}});
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  constexpr std::string_view kDocument = R"({"name": "a", "layer": 5, "rotation": [1, 2, 3],
    "components": [{"class": "ScriptComponent", "enabled": false}],
    "children": [{"template": "b", "scale": {"x": 2}, "children": [{"active": false}]}]})";
  return {base::ToBytes(kDocument), BundleOf(kDocument)};
}

void fuzz::Run(base::ByteView input) {
  for (const base::Bytes& bytes : {base::ToBytes(input), BundleOf(base::AsText(input))}) {
    if (const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(bytes)) {
      for (const std::string& name : bundle->GetAllAssetNames()) bundle->LoadAsset(name);
      bundle->Unload(true);
    }
  }
  // As the client does after a scene: what the bundles loaded is kept until a sweep lets it go.
  Resources::UnloadUnusedAssets();
  FrameLoop::Step();
}
