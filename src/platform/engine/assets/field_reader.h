#pragma once

#include <functional>

#include "platform/engine/assets/asset_record.h"
#include "platform/engine/assets/document_node.h"

namespace OrvanEngine {

/// Sets authored fields from a document, by their type descriptions. Whatever the document leaves
/// out keeps its value, and whatever it has that the class lacks is an error.
class FieldReader {
 public:
  /// Gives the game object at a path such as "./Hand" or "/Camera", or none.
  using ObjectFinder = std::function<Handle<GameObject>(std::string_view path)>;

  /// `find_object` is empty outside a hierarchy.
  FieldReader(const AssetResolver& resolve, ObjectFinder find_object)
      : resolve_(resolve), find_object_(std::move(find_object)) {}

  /// Skips the member "class", which has chosen the object's class.
  void ReadObject(const DocumentNode& node, HostObject& object) const;

  /// Reads over the value that `storage` holds.
  void ReadStruct(const DocumentNode& node, const base::TypeInfo& type, void* storage) const;

  /// The asset or template that a text names.
  Ref<Object> ReadAsset(const DocumentNode& node) const;

  /// The class that a text names, which must be `base` or derive from it, and be one that can be
  /// made.
  static const base::TypeInfo& ReadClass(const DocumentNode& node, const base::TypeInfo& base);

 private:
  void ReadFields(const DocumentNode& node, const base::TypeInfo& type, void* owner) const;
  void Read(const DocumentNode& node, const base::Shape& shape, void* storage) const;
  Ref<HostObject> ReadReference(const DocumentNode& node, const base::TypeInfo& wanted) const;
  Ref<HostObject> ReadInPlace(const DocumentNode& node, const base::TypeInfo& wanted) const;

  const AssetResolver& resolve_;
  ObjectFinder find_object_;
};

}  // namespace OrvanEngine
