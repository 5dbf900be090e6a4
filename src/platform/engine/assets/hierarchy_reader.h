#pragma once

#include <utility>
#include <vector>

#include "platform/engine/assets/field_reader.h"

namespace OrvanEngine {

/// Builds the game objects of one template or scene. It makes all objects and components first and
/// reads their fields afterwards, so that references can point forward.
class HierarchyReader {
 public:
  HierarchyReader(GameObject::Realm realm, const AssetResolver& resolve)
      : realm_(realm), resolve_(resolve) {}

  /// Destroys what a failed reading has made.
  ~HierarchyReader();

  Handle<GameObject> ReadTemplate(const DocumentNode& document, const std::string& default_name);
  std::vector<Handle<GameObject>> ReadScene(const DocumentNode& document);

 private:
  GameObject& MakeObject(const DocumentNode& node, const std::string& default_name,
                         GameObject* parent);
  void ReadObject(const DocumentNode& node, GameObject& object);
  void ReadPlacement(const DocumentNode& member, Transform& transform) const;
  void ReadComponents(const DocumentNode& list, GameObject& object);
  void ReadChildren(const DocumentNode& list, GameObject& object);
  std::vector<Handle<GameObject>> Finish();
  Handle<GameObject> FindObject(GameObject& from, std::string_view path) const;

  const GameObject::Realm realm_;
  const AssetResolver& resolve_;
  std::vector<Handle<GameObject>> roots_;
  std::vector<std::pair<DocumentNode, Handle<Component>>> unread_;
};

}  // namespace OrvanEngine
