#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "platform/engine/assets/stored_data.h"
#include "platform/engine/scene/game_object.h"

namespace OrvanEngine {

/// An asset, a template or a scene as it is stored. docs/content.md describes the documents.
struct AssetRecord {
  /// What the names in a bundle start with. References leave it out.
  static constexpr std::string_view kPathPrefix = "assets/resources/";

  static constexpr std::string_view kTemplateClass = "GameObject";
  static constexpr std::string_view kSceneClass = "Scene";

  std::string path;                  ///< In lower case: "assets/resources/ui/icon.png".
  std::string name;                  ///< The object's, unless the document says otherwise: "Icon".
  std::string class_name;            ///< A subclass of Asset, or one of the two above.
  std::string document;              ///< JSON: the authored fields, or the hierarchy.
  base::Bytes data;                  ///< For Asset::Load.
  std::optional<StoredData> stored;  ///< In place of `data`, when that was left in the file.
};

/// Gives the asset or template at a record's path, or none.
using AssetResolver = std::function<Ref<Object>(const std::string& path)>;

/// Makes the asset, or the template, which then lives until it is destroyed.
/// Throws an Error that says where in the document it went wrong, and leaves nothing behind.
Ref<Object> LoadRecord(const AssetRecord& record, const AssetResolver& resolve);

/// The same, handing the record's bytes over to the asset, or what is left in the file.
Ref<Object> LoadRecord(AssetRecord&& record, const AssetResolver& resolve);

/// The same for a scene. Returns its roots, dormant.
std::vector<Handle<GameObject>> BuildScene(const AssetRecord& record, const AssetResolver& resolve);

}  // namespace OrvanEngine
