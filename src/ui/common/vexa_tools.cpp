/*
 * Builds objects under a parent, switches and removes them, delivers messages, and reads or writes
 * colour mark-up. Creation takes one of two routes: MoveToOrigin resets the child's local
 * transform, while AddChildWithPosition places an instance in the world and then attaches it; the
 * resource-path helpers end in the second. Activating, destroying or messaging can run scripts
 * that change the tree, so those loops walk a list of handles rather than the live children.
 * Nothing is remembered between calls.
 */
#include "ui/common/vexa_tools.h"

#include <climits>

#include "base/text.h"
#include "platform/engine/math/random.h"
#include "resources/loader/res_loader.h"
#include "ui/common/vexa_math.h"
#include "ui/panels/ui_panel.h"
#include "ui/text/markup.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// A list that stays as it is while the children are destroyed or call back.
std::vector<Handle<GameObject>> ChildrenOf(Handle<Transform> parent) {
  std::vector<Handle<GameObject>> children;
  // An empty list lets the callers loop without a test of their own, so RemoveChild on a null
  // transform does nothing.
  if (!parent) return children;
  for (const Transform* child : parent->children()) children.push_back(child->get_gameObject());
  return children;
}

/// Entering the parent may disable the child, whose scripts may then destroy either of them.
void MoveToOrigin(GameObject& child, const GameObject& parent) {
  // The local values are written before SetParent, while both objects are still sure to exist.
  // Passing false keeps them as they are, so they become relative to the parent: zero offset is
  // the parent's origin.
  child.transform().SetLocal({}, {}, Vector3::get_one());
  child.transform().SetParent(parent.get_transform(), false);
}

// Without a parent the child comes back untouched, with its own layer and transform. The layer is
// copied before the move, because either object may be gone after it.
Handle<GameObject> Adopt(Handle<GameObject> parent, Handle<GameObject> child) {
  if (!child || !parent) return child;
  child->set_layer(parent->get_layer());
  MoveToOrigin(*child, *parent);
  return child;
}

// Passes a null object through, so a creation call can be wrapped without testing its result
// first.
Handle<GameObject> Named(Handle<GameObject> object, const std::string& name) {
  if (object && !name.empty()) object->set_name(name);
  return object;
}

}  // namespace

Handle<GameObject> VEXATools::AddChild(Handle<GameObject> parent) {
  return Adopt(parent, GameObject::New());
}

Handle<GameObject> VEXATools::AddChildWithName(Handle<GameObject> parent, const std::string& name) {
  const Handle<GameObject> child = AddChild(parent);
  child->set_name(name);
  return child;
}

Handle<GameObject> VEXATools::AddChild(Handle<GameObject> parent, Handle<GameObject> prefab) {
  return prefab ? Adopt(parent, Object::Instantiate(prefab)) : nullptr;
}

Handle<GameObject> VEXATools::AddChild(Handle<GameObject> parent, Handle<GameObject> prefab,
                                       bool checkPanel, const std::string& name) {
  if (!prefab) return nullptr;
  const Handle<GameObject> child = Object::Instantiate(prefab);
  if (!child || !parent) return child;
  // Named is evaluated before the move, so scripts that run on entering the parent already see the
  // new name.
  MoveToOrigin(*Named(child, name), *parent);

  // The child is tested again because the move may have run scripts that destroyed it.
  const Handle<UIPanel> panel = checkPanel && child ? child->GetComponent<UIPanel>() : nullptr;
  // Writing the flag back to itself is not redundant: the setter does the work of making this
  // panel the newest of its flag.
  if (panel && panel->mDepthFlag != UIPanel::PanelDepthFlag::None)
    panel->set_DepthFlag(panel->mDepthFlag);
  return child;
}

Handle<GameObject> VEXATools::AddChildNotLoseScale(Handle<GameObject> parent,
                                                   Handle<GameObject> prefab,
                                                   const std::string& name) {
  const Vector3 origin = parent ? parent->transform().get_position() : Vector3();
  const Handle<GameObject> child = AddChildWithPosition(parent, prefab, origin);
  // The instance arrives with the template's world rotation; clearing the local one lines it up
  // with the parent. Without a parent it keeps the template's rotation and stands at the world
  // origin.
  if (child && parent) child->transform().set_localRotation({});
  return Named(child, name);
}

Handle<GameObject> VEXATools::AddChildNotLoseAnything(Handle<GameObject> parent,
                                                      Handle<GameObject> prefab,
                                                      const std::string& name) {
  // Tested here as well as in AddChildWithPosition, since the position below is read from the
  // template first.
  if (!prefab) return nullptr;
  // The template's position is taken as a point in the parent's space. With an unrotated parent at
  // (10, 0, 0) of scale 2, a template at (1, 0, 0) lands at (12, 0, 0) in the world.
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
  // Attaching with true keeps the world pose and so recalculates the local scale. Under a parent
  // of scale 0.5, a local scale of 1 would become 2; writing the saved 1 back lets the instance
  // shrink with its parent.
  const Vector3 scale = transform.get_localScale();
  child->set_layer(parent->get_layer());
  transform.SetParent(parent->get_transform(), true);
  transform.set_localScale(scale);
  return child;
}

Handle<GameObject> VEXATools::AddChildByResourcesPath(const std::string& path,
                                                      Handle<GameObject> parent) {
  return AddChildNotLoseScale(parent, ResLoader::Load<GameObject>(path), "");
}

Handle<GameObject> VEXATools::AddChildByPath(const std::string& path, Handle<GameObject> parent) {
  return AddChildByResourcesPath("UI/Prefab/" + path, parent);
}

Handle<GameObject> VEXATools::AddParticleByName(const std::string& name,
                                                Handle<GameObject> parent) {
  return AddChildByResourcesPath("LiziEffects/Lizi/" + name, parent);
}

void VEXATools::SetActive(Handle<Transform> transform, bool active) {
  if (!transform) return;
  const Handle<GameObject> object = transform->get_gameObject();
  object->SetActive(active);
  // Switching off leaves the children's own flags alone. The handle is tested again inside, as
  // scripts woken by the line before may have destroyed the object.
  if (active) SetAllChildActive(object, true);
}

void VEXATools::SetActiveSelf(Handle<GameObject> go, bool state) {
  // Compares the object's own flag, not its state in the hierarchy: an object that is on below a
  // parent that is off already counts as on.
  if (go && go->get_activeSelf() != state) go->SetActive(state);
}

bool VEXATools::GetActive(Handle<Behaviour> behaviour) {
  return behaviour && behaviour->get_enabled() && GetActive(behaviour->get_gameObject());
}

bool VEXATools::GetActive(Handle<GameObject> go) { return go && go->get_activeInHierarchy(); }

void VEXATools::SetAllChildActive(Handle<GameObject> go, bool active) {
  if (!go) return;
  // Waking one child may destroy a later one; SetActiveSelf skips handles that have become empty.
  for (const Handle<GameObject> child : ChildrenOf(go->get_transform())) {
    SetActiveSelf(child, active);
  }
}

void VEXATools::ChangeLayer(Handle<GameObject> go, int layer, bool withChild) {
  if (!go) return;
  go->set_layer(layer);
  for (const Transform* child : go->transform().children()) {
    const Handle<GameObject> object = child->get_gameObject();
    // An inactive child is skipped with its whole subtree, even where objects further down have
    // their own flag on. The object first passed in gets the layer whatever its state.
    if (object->get_activeSelf()) ChangeLayer(object, layer, withChild);
  }
}

bool VEXATools::IsChild(Handle<Transform> parent, Handle<Transform> child) {
  return parent && child && child->IsChildOf(parent);
}

void VEXATools::RemoveChild(Handle<Transform> transform) {
  // The children stay in place until the frame ends, so code later in the same frame can still
  // find them. Use RemoveChildImmediate where the parent must be empty on return.
  for (const Handle<GameObject> child : ChildrenOf(transform)) Object::Destroy(child);
}

void VEXATools::RemoveChildImmediate(Handle<Transform> transform) {
  for (const Handle<GameObject> child : ChildrenOf(transform)) Object::DestroyImmediate(child);
}

void VEXATools::Destroy(Handle<Object> object) { Object::Destroy(object); }

void VEXATools::Broadcast(std::string_view methodName) { Broadcast(methodName, nullptr); }

void VEXATools::Broadcast(std::string_view methodName, const Any& argument) {
  for (const Handle<Transform> transform : GameObject::FindObjectsOfType<Transform>()) {
    // An earlier receiver may have destroyed this object since the list was made.
    if (transform) transform->SendMessage(methodName, argument);
  }
}

void VEXATools::SendAll(const std::vector<Handle<GameObject>>& objects, std::string_view methodName,
                        const Any& data, SendMessageOptions options) {
  for (const Handle<GameObject> object : std::vector(objects)) {  // A receiver may edit the list.
    if (object) DeliverMessage(*object, methodName, data, options);
  }
}

Color VEXATools::ParseColor(std::string_view text, int offset) {
  // The offset counts characters, not bytes, hence the conversion first: a three-byte character
  // before the digits counts as 1.
  return markup::ColorAt(base::ToUtf32(text), offset);
}

std::string VEXATools::EncodeColor(Color color) {
  // The shift drops the lowest byte, for which six digits have no room: 0x408020FF becomes
  // 0x408020.
  return VEXAMath::DecimalToHex(VEXAMath::ColorToInt(color) >> 8);
}

int VEXATools::ParseSymbol(std::string_view text, int index, std::vector<Color>& colors) {
  const std::u32string characters = base::ToUtf32(text);
  if (index < 0 || index >= std::ssize(characters)) return 0;

  const int length = markup::SymbolLength(std::u32string_view(characters).substr(index), false);
  // The last entry is never popped, so a base colour remains for back() below. With two colours a
  // closing mark leaves one; a further one changes nothing, yet its length is still returned so
  // that the caller can step over it.
  if (length == markup::kPopLength && colors.size() > 1) colors.pop_back();
  if (length == markup::kColorLength && !colors.empty()) {
    // Adding 1 steps over the opening bracket to the first digit. The mark-up carries no alpha, so
    // the new colour takes that of the current top: over a base at 0.5 it is pushed at 0.5 too.
    Color color = markup::ColorAt(characters, index + 1);
    color.a = colors.back().a;
    colors.push_back(color);
  }
  return length;
}

std::optional<std::string> VEXATools::StripSymbols(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::u32string characters = base::ToUtf32(*text);
  markup::ResolveLineBreaks(characters);
  markup::StripSymbols(characters, false);
  return base::ToUtf8(characters);
}

std::string VEXATools::ShortName(const base::TypeInfo& type) {
  const std::string_view name = type.name;
  // The test is case-sensitive: "UILabel" gives "Label", and a name without the prefix stays
  // whole.
  return std::string(name.starts_with("UI") ? name.substr(2) : name);
}

std::string VEXATools::GetTypeName(Handle<Object> object) {
  return object ? ShortName(object->type()) : "Null";
}

std::string VEXATools::GetHierarchy(const GameObject& go) {
  std::string path = go.get_name();
  // Walks upwards and puts each ancestor in front, so a Button in Panel under Root gives
  // "Root/Panel/Button".
  for (Handle<Transform> up = go.transform().get_parent(); up; up = up->get_parent()) {
    path = up->get_name() + "/" + path;
  }
  return '"' + path + '"';
}

int VEXATools::RandomRange(int min, int max) {
  // The engine's upper bound is exclusive, hence the 1 added: 1 and 3 become Range(1, 4), which
  // yields 1, 2 or 3. At INT_MAX the addition would overflow, so the bound is passed unchanged.
  // Equal ends return without drawing a number.
  return min == max ? min : Random::Range(min, max < INT_MAX ? max + 1 : max);
}

}  // namespace client
