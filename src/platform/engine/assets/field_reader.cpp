/*
 * Fills the fields of objects and structs from document nodes, guided by the registry's type
 * descriptions. ReadObject and ReadStruct lead to Read, which looks at a field's shape and either
 * stores a scalar or a reference, or goes back into the same methods for structs, lists and maps.
 * References are resolved through two callbacks, one for assets and one for objects in a
 * hierarchy. An error found here is raised through the node at fault, so its message carries the
 * place.
 */
#include "platform/engine/assets/field_reader.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "base/types/registry.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/math/color.h"

namespace OrvanEngine {
namespace {

using base::ShapeKind;

const base::TypeInfo& TypeOf(const DocumentNode& node, const base::Shape& shape) {
  if (!shape.type->info) node.Fail("the field's class is not part of this program");
  return *shape.type->info;
}

template <class Int>
std::int64_t ReadInteger(const DocumentNode& node) {
  return node.Integer(std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
}

// A number is taken as it is, within 32 bits, without needing an enumerator of that value.
std::int64_t ReadEnum(const DocumentNode& node, const base::TypeInfo& type) {
  if (!node.json().is_string()) return ReadInteger<std::int32_t>(node);
  for (const base::EnumeratorInfo& enumerator : type.enumerators) {
    if (node.Text() == enumerator.name) return enumerator.value;
  }
  node.Fail(fmt::format("{} has no value \"{}\"", type.name, node.Text()));
}

Any ReadScalar(const DocumentNode& node, const base::Shape& shape) {
  switch (shape.kind) {
    case ShapeKind::kBool:
      return node.Flag();
    case ShapeKind::kInt8:
      return ReadInteger<std::int8_t>(node);
    case ShapeKind::kUInt8:
      return ReadInteger<std::uint8_t>(node);
    case ShapeKind::kInt16:
      return ReadInteger<std::int16_t>(node);
    case ShapeKind::kUInt16:
      return ReadInteger<std::uint16_t>(node);
    case ShapeKind::kInt32:
      return ReadInteger<std::int32_t>(node);
    case ShapeKind::kChar:
    case ShapeKind::kUInt32:
      return ReadInteger<std::uint32_t>(node);
    case ShapeKind::kFloat:
    case ShapeKind::kDouble:
      return node.Number();
    case ShapeKind::kString:
      return node.Text();
    case ShapeKind::kEnum:
      return ReadEnum(node, TypeOf(node, shape));
    default:
      return ReadInteger<std::int64_t>(node);
  }
}

/// "#RRGGBB" or "#RRGGBBAA".
Color ReadHexColor(const DocumentNode& node) {
  // Seven characters mean that alpha was left out, so "#FF8000" becomes "#FF8000FF", which is
  // opaque.
  const std::string text = node.Text() + (node.Text().size() == 7 ? "FF" : "");
  std::uint32_t bits = 0;
  // The length is checked first because the pointers below rely on it. The parse must reach the
  // end of the text, so "#FF80G0" is refused.
  if (text.size() != 9 || text.front() != '#' ||
      std::from_chars(&text[1], &text[9], bits, 16).ptr != &text[9]) {
    node.Fail("expected a colour such as \"#FF8000\"");
  }
  // For "#FF8000" the low bytes of the four values are 255, 128, 0 and 255.
  return Color32(bits >> 24, bits >> 16, bits >> 8, bits);
}

bool IsTriple(const DocumentNode& node) {
  return node.json().is_array() && node.json().size() == 3;
}

Vector3 ReadTriple(const DocumentNode& node) {
  const std::vector<DocumentNode> numbers = node.Elements();
  return Vector3(numbers[0].Number(), numbers[1].Number(), numbers[2].Number());
}

/// The ways of writing colours and rotations that are shorter than their fields.
bool ReadShorthand(const DocumentNode& node, const base::TypeInfo& type, void* storage) {
  // Three numbers are angles here, while four are left to ReadStruct, which puts them into the
  // fields in order.
  if (&type == base::TypeOf<Quaternion>() && IsTriple(node)) {
    *static_cast<Quaternion*>(storage) = Quaternion::Euler(ReadTriple(node));
  } else if (&type == base::TypeOf<Color>() && IsTriple(node)) {
    const Vector3 rgb = ReadTriple(node);
    *static_cast<Color*>(storage) = {rgb.x, rgb.y, rgb.z};
  } else if (&type == base::TypeOf<Color>() && node.json().is_string()) {
    *static_cast<Color*>(storage) = ReadHexColor(node);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void FieldReader::ReadObject(const DocumentNode& node, HostObject& object) const {
  ReadFields(node, object.type(), &object);
}

// Tries the shorthand, then an object with named fields, then an array whose elements go to the
// authored fields in order. An array of two for a type with three such fields leaves the third as
// it was; an array of four is an error.
void FieldReader::ReadStruct(const DocumentNode& node, const base::TypeInfo& type,
                             void* storage) const {
  if (ReadShorthand(node, type, storage)) return;
  if (!node.json().is_array()) return ReadFields(node, type, storage);

  auto field = type.fields.begin();
  for (const DocumentNode& element : node.Elements()) {
    // The search starts at the current field, so one that is not authored is passed over without
    // using up an element.
    field = std::ranges::find_if(field, type.fields.end(), &base::FieldInfo::is_authored);
    if (field == type.fields.end()) element.Fail(fmt::format("{} has no more fields", type.name));
    Read(element, *field->shape, field->address(storage));
    ++field;
  }
}

Ref<Object> FieldReader::ReadAsset(const DocumentNode& node) const {
  // Record paths are in lower case and carry the prefix, so "UI/Icon.png" looks for
  // "assets/resources/ui/icon.png".
  Ref<Object> asset = resolve_(std::string(AssetRecord::kPathPrefix) + base::ToLower(node.Text()));
  if (!asset) node.Fail(fmt::format("there is no asset \"{}\"", node.Text()));
  return asset;
}

const base::TypeInfo& FieldReader::ReadClass(const DocumentNode& node, const base::TypeInfo& base) {
  const base::TypeInfo* const type = base::FindType(node.Text());
  if (!type) node.Fail(fmt::format("there is no class \"{}\"", node.Text()));
  if (!type->IsA(base) || !type->create) {
    node.Fail(fmt::format("{} is no {} that can be made", type->name, base.name));
  }
  return *type;
}

void FieldReader::ReadFields(const DocumentNode& node, const base::TypeInfo& type,
                             void* owner) const {
  for (const DocumentNode& member : node.Members()) {
    if (member.key() == "class" && type.kind == base::TypeKind::kClass) continue;
    const auto field =
        std::ranges::find_if(type.AllFields(), [&](const base::FieldInfo* candidate) {
          // A field that is not authored counts as missing, so a document cannot set it by name.
          return candidate->is_authored() && member.key() == candidate->name;
        });
    if (field == type.AllFields().end())
      member.Fail(fmt::format("{} has no such field", type.name));
    Read(member, *(*field)->shape, (*field)->address(owner));
  }
}

void FieldReader::Read(const DocumentNode& node, const base::Shape& shape, void* storage) const {
  if (shape.kind == ShapeKind::kValue) {
    ReadStruct(node, TypeOf(node, shape), storage);
  } else if (shape.kind == ShapeKind::kObject) {
    shape.store(storage,
                node.json().is_null() ? nullptr : ReadReference(node, TypeOf(node, shape)));
  } else if (shape.append) {
    // What the document lists replaces the old contents instead of adding to them.
    shape.clear(storage);
    for (const DocumentNode& item :
         shape.kind == ShapeKind::kList ? node.Elements() : node.Members()) {
      // The callback receives the place of the new element and fills it through Read, so
      // containers can be nested. A list's items have an empty key.
      shape.append(storage, item.key(),
                   [&](void* element) { Read(item, *shape.element, element); });
    }
  } else {
    shape.store(storage, ReadScalar(node, shape));
  }
}

// An object is written in place; a text that starts with a dot or slash names an object in the
// hierarchy, and any other text an asset. The target must then be of the wanted class, or be a
// game object with such a component.
Ref<HostObject> FieldReader::ReadReference(const DocumentNode& node,
                                           const base::TypeInfo& wanted) const {
  if (node.json().is_object()) return ReadInPlace(node, wanted);

  const std::string& path = node.Text();
  Ref<Object> target;
  if (path.starts_with('.') || path.starts_with('/')) {
    // In "./Hand:Grip" the part before the last colon is the object's path and the rest a
    // component's class. Without a colon, substr takes the whole text.
    const std::size_t colon = path.rfind(':');
    const Handle<GameObject> object = find_object_ ? find_object_(path.substr(0, colon)) : nullptr;
    target = object;
    if (object && colon != path.npos) target = object->GetComponent(path.substr(colon + 1));
    if (!target) node.Fail(fmt::format("there is no object at \"{}\"", path));
  } else {
    target = ReadAsset(node);
  }
  if (target->type().IsA(wanted)) return target;

  // A game object stands for its component of the class that is wanted.
  const Ref<GameObject> object = Cast<GameObject>(target);
  const Handle<Component> component =
      object ? object->GetComponent(*base::Type::Of(wanted)) : nullptr;
  if (!component) node.Fail(fmt::format("\"{}\" is no {}, and has none", path, wanted.name));
  return component;
}

Ref<HostObject> FieldReader::ReadInPlace(const DocumentNode& node,
                                         const base::TypeInfo& wanted) const {
  const std::optional<DocumentNode> class_name = node.Member("class");
  const base::TypeInfo& type = class_name ? ReadClass(*class_name, wanted) : wanted;
  // Without "class" the wanted type itself is made. Assets may be written in place, other classes
  // only if they are marked for it.
  if (!type.create || !(type.authored_in_place || type.IsA(*base::TypeOf<Asset>()))) {
    node.Fail(fmt::format("a {} cannot be written in place", type.name));
  }

  const Ref<HostObject> object = type.create();
  ReadObject(node, *object);
  // An asset gets its Load after its fields, as one from a record does, but with no bytes.
  if (const Ref<Asset> asset = Cast<Asset>(object)) asset->Load({});
  return object;
}

}  // namespace OrvanEngine
