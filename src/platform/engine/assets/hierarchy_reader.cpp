/*
 * Builds game objects, with their children and components, from a document. Objects are made and
 * placed first, while the nodes of their components wait in unread_; Finish then reads the
 * component fields, when the objects that they may refer to exist. Objects without a parent are
 * held in roots_, which serves as the result, as the place where FindObject looks up a scene's top
 * objects, and as the list of what to destroy when reading fails.
 */
#include "platform/engine/assets/hierarchy_reader.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "platform/engine/scene/cloner.h"
#include "platform/engine/scene/layer_mask.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {
namespace {

int ReadLayer(const DocumentNode& node) {
  if (!node.json().is_string()) return static_cast<int>(node.Integer(0, 31));
  const int layer = LayerMask::NameToLayer(node.Text());
  if (layer < 0) node.Fail(fmt::format("there is no layer \"{}\"", node.Text()));
  return layer;
}

DocumentNode Required(const DocumentNode& node, const std::string& key) {
  const std::optional<DocumentNode> member = node.Member(key);
  if (!member) node.Fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

/// Takes the first candidate that passes the test out of the list.
template <class T, class Test>
T* TakeFirst(std::vector<T*>& candidates, Test test) {
  const auto found = std::ranges::find_if(candidates, test);
  if (found == candidates.end()) return nullptr;
  T* const taken = *found;
  // Taken out so that it matches once: of two equal entries, the second gets the next candidate or
  // none.
  candidates.erase(found);
  return taken;
}

}  // namespace

HierarchyReader::~HierarchyReader() {
  // Finish empties the list on success, so this only destroys what a failed read has made.
  for (const Handle<GameObject> root : roots_) Object::DestroyImmediate(root);
}

Handle<GameObject> HierarchyReader::ReadTemplate(const DocumentNode& document,
                                                 const std::string& default_name) {
  ReadObject(document, MakeObject(document, default_name, nullptr));
  return Finish().front();
}

std::vector<Handle<GameObject>> HierarchyReader::ReadScene(const DocumentNode& document) {
  for (const DocumentNode& member : document.Members()) {
    if (member.key() != "objects") member.Fail("a scene has only \"objects\"");
    for (const DocumentNode& root : member.Elements())
      ReadObject(root, MakeObject(root, "", nullptr));
  }
  return Finish();
}

GameObject& HierarchyReader::MakeObject(const DocumentNode& node, const std::string& default_name,
                                        GameObject* parent) {
  GameObject* object = nullptr;
  if (const std::optional<DocumentNode> path = node.Member("template")) {
    const Ref<GameObject> original =
        Cast<GameObject>(FieldReader(resolve_, nullptr).ReadAsset(*path));
    if (!original) path->Fail("this is no template");
    object = &Cloner().Clone(*original, realm_);
    // Only a template's root comes with a default name; elsewhere a clone keeps the name that
    // Clone gave it.
    if (!default_name.empty()) object->set_name(default_name);
  } else {
    object = &GameObject::NewDormant(default_name, realm_);
  }

  roots_.emplace_back(object);  // Until it has a parent, so that no failure can leave it behind.
  if (parent) {
    object->transform().SetParent(parent->get_transform(), false);
    // The last entry is still this object, and from now on it is reached through its parent.
    roots_.pop_back();
  }
  return *object;
}

void HierarchyReader::ReadObject(const DocumentNode& node, GameObject& object) {
  for (const DocumentNode& member : node.Members()) {
    const std::string& key = member.key();
    if (key == "name") {
      object.set_name(member.Text());
    } else if (key == "active") {
      object.SetActive(member.Flag());
    } else if (key == "layer") {
      object.set_layer(ReadLayer(member));
    } else if (key == "tag") {
      object.set_tag(member.Text());
    } else if (key == "components") {
      ReadComponents(member, object);
    } else if (key == "children") {
      ReadChildren(member, object);
    } else if (key != "template") {
      // MakeObject has dealt with "template". What is left is a placement or an unknown key, which
      // ReadPlacement refuses.
      ReadPlacement(member, object.transform());
    }
  }
}

void HierarchyReader::ReadPlacement(const DocumentNode& member, Transform& transform) const {
  const auto read = [&]<class T>(T value) {
    // Reads over a default and not over what the object has, even for a clone: a scale that gives
    // only y as 2 ends as (1, 2, 1).
    FieldReader(resolve_, nullptr).ReadStruct(member, *base::TypeOf<T>(), &value);
    return value;
  };
  if (member.key() == "position") {
    transform.set_localPosition(read(Vector3()));
  } else if (member.key() == "rotation") {
    transform.set_localRotation(read(Quaternion()));
  } else if (member.key() == "scale") {
    transform.set_localScale(read(Vector3::get_one()));
  } else {
    member.Fail("a game object has no such field");
  }
}

// An entry that matches something which came with a template changes that; any other adds to it.
void HierarchyReader::ReadComponents(const DocumentNode& list, GameObject& object) {
  // Listed before anything is added, so an entry can only match what the object had on arrival.
  std::vector<Component*> inherited;
  for (const Ref<Component>& component : object.components()) inherited.push_back(component.get());

  for (const DocumentNode& node : list.Elements()) {
    const base::TypeInfo& type =
        FieldReader::ReadClass(Required(node, "class"), *base::TypeOf<Component>());
    // The class must be the very same; an entry for a subclass adds a component.
    Component* const match =
        TakeFirst(inherited, [&](Component* old) { return &old->type() == &type; });
    // The fields wait for Finish, because they may refer to objects further on in the document.
    // The node points into the document, which must live until then.
    unread_.emplace_back(node, match ? match : &object.AddComponent(type));
  }
}

void HierarchyReader::ReadChildren(const DocumentNode& list, GameObject& object) {
  std::vector<Transform*> inherited = object.transform().children();
  for (const DocumentNode& node : list.Elements()) {
    const std::optional<DocumentNode> name = node.Member("name");
    // A child without a name, or with a template of its own, is always made anew. With one
    // inherited "Hand", a first entry "Hand" changes it and a second adds another.
    Transform* const match = TakeFirst(inherited, [&](Transform* old) {
      return name && old->get_name() == name->Text() && !node.Member("template");
    });
    ReadObject(node, match ? *match->get_gameObject() : MakeObject(node, "", &object));
  }
}

std::vector<Handle<GameObject>> HierarchyReader::Finish() {
  for (const auto& [node, component] : unread_) {
    GameObject& owner = *component->get_gameObject();
    FieldReader(resolve_, [&](std::string_view path) {
      return FindObject(owner, path);
    }).ReadObject(node, *component);
  }
  // The list may be emptied only now: FindObject needs it during the loop, and so does the
  // destructor if a field fails.
  return std::exchange(roots_, {});
}

Handle<GameObject> HierarchyReader::FindObject(GameObject& from, std::string_view path) const {
  // A template's top is its root. A scene's top is no object: it is where `at` is empty.
  Handle<Transform> at = from.get_transform();
  if (path.starts_with('/')) at = from.is_template() ? at->get_root() : nullptr;

  // In a scene, "/Camera/Lens" skips the empty step before the slash, finds "Camera" among the
  // roots and then "Lens" below it.
  for (const std::string_view step : base::Split(path, '/')) {
    if (step.empty() || step == ".") continue;
    if (step == ".." && at) {
      // Above a root `at` becomes empty, and that is allowed: "../Camera" from a root names
      // another root. A further ".." is then looked up as a root's name.
      at = at->get_parent();
      continue;
    }
    if (at) {
      at = at->Find(step);
    } else if (const auto root = std::ranges::find(roots_, step, &GameObject::get_name);
               root != roots_.end()) {
      at = (*root)->get_transform();
    }
    if (!at) return nullptr;
  }
  return at ? at->get_gameObject() : nullptr;
}

}  // namespace OrvanEngine
