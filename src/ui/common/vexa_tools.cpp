#include "ui/common/vexa_tools.h"

#include <climits>

#include "base/text.h"
#include "platform/engine/math/random.h"
#include "ui/common/vexa_math.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kPopLength = 3;
constexpr int kColorLength = 8;

/// A list that stays as it is while the children are destroyed or call back.
std::vector<Handle<GameObject>> ChildrenOf(Handle<Transform> parent) {
  std::vector<Handle<GameObject>> children;
  if (!parent) return children;
  for (const Transform* child : parent->children()) children.push_back(child->get_gameObject());
  return children;
}

/// Entering the parent wakes or disables the child, which may destroy either of them.
void PlaceAtOrigin(Handle<GameObject> child, Handle<GameObject> parent) {
  if (!child || !parent) return;
  child->set_layer(parent->get_layer());
  child->transform().SetLocal({}, {}, Vector3::get_one());
  child->transform().SetParent(parent->get_transform(), false);
}

Handle<GameObject> Named(Handle<GameObject> object, const std::string& name) {
  if (object && !name.empty()) object->set_name(name);
  return object;
}

}  // namespace

Handle<GameObject> VEXATools::AddChild(Handle<GameObject> parent) {
  const Handle<GameObject> child = GameObject::New();
  PlaceAtOrigin(child, parent);
  return child;
}

Handle<GameObject> VEXATools::AddChildWithName(Handle<GameObject> parent, const std::string& name) {
  const Handle<GameObject> child = AddChild(parent);
  child->set_name(name);
  return child;
}

Handle<GameObject> VEXATools::AddChild(Handle<GameObject> parent, Handle<GameObject> prefab) {
  if (!prefab) return nullptr;
  const Handle<GameObject> child = Object::Instantiate(prefab);
  PlaceAtOrigin(child, parent);
  return child;
}

Handle<GameObject> VEXATools::AddChildNotLoseScale(Handle<GameObject> parent,
                                                   Handle<GameObject> prefab,
                                                   const std::string& name) {
  const Vector3 origin = parent ? parent->transform().get_position() : Vector3();
  const Handle<GameObject> child = AddChildWithPosition(parent, prefab, origin);
  if (child && parent) child->transform().set_localRotation({});
  return Named(child, name);
}

Handle<GameObject> VEXATools::AddChildNotLoseAnything(Handle<GameObject> parent,
                                                      Handle<GameObject> prefab,
                                                      const std::string& name) {
  if (!prefab) return nullptr;
  const Vector3 position =
      parent ? parent->transform().TransformPoint(prefab->transform().get_position()) : Vector3();
  return Named(AddChildWithPosition(parent, prefab, position), name);
}

Handle<GameObject> VEXATools::AddChildWithPosition(Handle<GameObject> parent,
                                                   Handle<GameObject> prefab, Vector3 position) {
  if (!prefab) return nullptr;
  const Handle<GameObject> child =
      Object::Instantiate(prefab, position, prefab->transform().get_rotation());
  if (!child || !parent) return child;

  Transform& transform = child->transform();
  const Vector3 scale = transform.get_localScale();
  child->set_layer(parent->get_layer());
  transform.SetParent(parent->get_transform(), true);
  transform.set_localScale(scale);
  return child;
}

void VEXATools::SetActive(Handle<Transform> transform, bool active) {
  if (!transform) return;
  const Handle<GameObject> object = transform->get_gameObject();
  object->SetActive(active);
  if (active) SetAllChildActive(object, true);
}

void VEXATools::SetActiveSelf(Handle<GameObject> go, bool state) {
  if (go && go->get_activeSelf() != state) go->SetActive(state);
}

bool VEXATools::GetActive(Handle<Behaviour> behaviour) {
  return behaviour && behaviour->get_enabled() && GetActive(behaviour->get_gameObject());
}

bool VEXATools::GetActive(Handle<GameObject> go) { return go && go->get_activeInHierarchy(); }

void VEXATools::SetAllChildActive(Handle<GameObject> go, bool active) {
  if (!go) return;
  for (const Handle<GameObject> child : ChildrenOf(go->get_transform())) {
    SetActiveSelf(child, active);
  }
}

void VEXATools::ChangeLayer(Handle<GameObject> go, int layer, bool withChild) {
  if (!go) return;
  go->set_layer(layer);
  for (const Transform* child : go->transform().children()) {
    const Handle<GameObject> object = child->get_gameObject();
    if (object->get_activeSelf()) ChangeLayer(object, layer, withChild);
  }
}

bool VEXATools::IsChild(Handle<Transform> parent, Handle<Transform> child) {
  return parent && child && child->IsChildOf(parent);
}

void VEXATools::RemoveChild(Handle<Transform> transform) {
  for (const Handle<GameObject> child : ChildrenOf(transform)) Object::Destroy(child);
}

void VEXATools::RemoveChildImmediate(Handle<Transform> transform) {
  for (const Handle<GameObject> child : ChildrenOf(transform)) Object::DestroyImmediate(child);
}

void VEXATools::Destroy(Handle<Object> object) { Object::Destroy(object); }

void VEXATools::Broadcast(std::string_view methodName) { Broadcast(methodName, nullptr); }

void VEXATools::Broadcast(std::string_view methodName, const Any& argument) {
  for (const Handle<Transform> transform : GameObject::FindObjectsOfType<Transform>()) {
    if (transform) transform->SendMessage(methodName, argument);
  }
}

Color VEXATools::ParseColor(std::string_view text, int offset) {
  const std::u32string characters = base::ToUtf32(text);
  const auto digit = [&](std::int64_t place) {
    return VEXAMath::HexToDecimal(base::At(characters, offset + place));
  };
  const auto channel = [&](int place) { return (digit(place) * 16 + digit(place + 1)) / 255.0f; };
  return {channel(0), channel(2), channel(4)};
}

std::string VEXATools::EncodeColor(Color color) {
  return VEXAMath::DecimalToHex(VEXAMath::ColorToInt(color) >> 8);
}

int VEXATools::SymbolLength(std::u32string_view text) {
  if (text.size() >= kPopLength && text[1] == '-' && text[2] == ']') return kPopLength;
  return text.size() >= kColorLength && text[kColorLength - 1] == ']' ? kColorLength : 0;
}

int VEXATools::ParseSymbol(std::string_view text, int index, std::vector<Color>& colors) {
  const std::u32string characters = base::ToUtf32(text);
  if (index < 0 || index >= std::ssize(characters)) return 0;

  const int length = SymbolLength(std::u32string_view(characters).substr(index));
  if (length == kPopLength && colors.size() > 1) colors.pop_back();
  if (length == kColorLength && !colors.empty()) {
    const Color color = ParseColor(text, index + 1);
    colors.emplace_back(color.r, color.g, color.b, float{colors.back().a});
  }
  return length;
}

std::optional<std::string> VEXATools::StripSymbols(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::u32string characters = base::ToUtf32(base::ReplaceAll(*text, "\\n", "\n"));
  std::u32string stripped;
  for (std::u32string_view rest = characters; !rest.empty();) {
    const int symbol = rest[0] == '[' ? SymbolLength(rest) : 0;
    if (symbol == 0) stripped += rest[0];
    rest.remove_prefix(std::max(symbol, 1));
  }
  return base::ToUtf8(stripped);
}

std::string VEXATools::ShortName(const base::TypeInfo& type) {
  const std::string_view name = type.name;
  return std::string(name.starts_with("UI") ? name.substr(2) : name);
}

std::string VEXATools::GetTypeName(Handle<Object> object) {
  return object ? ShortName(object->type()) : "Null";
}

std::string VEXATools::GetHierarchy(const GameObject& go) {
  std::string path = go.get_name();
  for (Handle<Transform> up = go.transform().get_parent(); up; up = up->get_parent()) {
    path = up->get_name() + "/" + path;
  }
  return '"' + path + '"';
}

int VEXATools::RandomRange(int min, int max) {
  return min == max ? min : Random::Range(min, max < INT_MAX ? max + 1 : max);
}

}  // namespace client
