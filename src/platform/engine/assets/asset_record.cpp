/*
 * Turns stored records into live objects. Both LoadRecord overloads end in Load, which parses the
 * JSON document and chooses by class name: a template is built by HierarchyReader, while an asset
 * is created through the type registry, gets its fields from FieldReader and then its bytes.
 * BuildScene shares only the parsing and reads a hierarchy of scene objects.
 */
#include "platform/engine/assets/asset_record.h"

#include <nlohmann/json.hpp>

#include "base/types/registry.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/assets/hierarchy_reader.h"

namespace OrvanEngine {
namespace {

nlohmann::json Parse(const AssetRecord& record) {
  try {
    // An empty text is no valid JSON, so a record without a document is read as an object without
    // members.
    return record.document.empty() ? nlohmann::json::object()
                                   : nlohmann::json::parse(record.document);
  } catch (const nlohmann::json::exception& error) {
    throw base::Error(error.what());
  }
}

/// Hands over the record's bytes when `adoptable` is set.
Ref<Object> Load(const AssetRecord& record, const AssetResolver& resolve, base::Bytes* adoptable) {
  // The nodes made from this value point into it, so it has to stay in scope until the reading is
  // done.
  const nlohmann::json json = Parse(record);
  const DocumentNode document(json);
  if (record.class_name == AssetRecord::kTemplateClass) {
    const Handle<GameObject> root =
        HierarchyReader(GameObject::Realm::kTemplate, resolve).ReadTemplate(document, record.name);
    // Objects that came from templates within it keep the name of theirs.
    const std::string path = record.path.starts_with(AssetRecord::kPathPrefix)
                                 ? record.path.substr(AssetRecord::kPathPrefix.size())
                                 : record.path;
    root->ForEachInTree([&](GameObject& object) {
      if (object.template_path().empty()) object.set_template_path(path);
    });
    return root;
  }

  const base::TypeInfo* const type = base::FindType(record.class_name);
  if (!type || !type->create || !type->IsA(*base::TypeOf<Asset>())) {
    base::Fail("\"{}\" is no class of asset", record.class_name);
  }
  const Ref<Asset> asset = Cast<Asset>(type->create());
  asset->set_name(record.name);
  // The fields go in before the bytes, so the call that takes the bytes finds them set.
  FieldReader(resolve, nullptr).ReadObject(document, *asset);
  if (record.stored && adoptable) {
    asset->AdoptStored(*record.stored);
  } else if (record.stored) {
    asset->Load(record.stored->ReadAll());
  } else if (adoptable) {
    asset->Adopt(std::move(*adoptable));
  } else {
    asset->Load(record.data);
  }
  return asset;
}

}  // namespace

Ref<Object> LoadRecord(const AssetRecord& record, const AssetResolver& resolve) {
  return Load(record, resolve, nullptr);
}

Ref<Object> LoadRecord(AssetRecord&& record, const AssetResolver& resolve) {
  // Load sees the record as const, so this pointer is its way to move the bytes out. For stored
  // data it only serves as a flag.
  return Load(record, resolve, &record.data);
}

std::vector<Handle<GameObject>> BuildScene(const AssetRecord& record,
                                           const AssetResolver& resolve) {
  const nlohmann::json json = Parse(record);
  return HierarchyReader(GameObject::Realm::kScene, resolve).ReadScene(DocumentNode(json));
}

}  // namespace OrvanEngine
