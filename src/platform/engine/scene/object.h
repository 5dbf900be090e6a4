#pragma once

#include <string>
#include <vector>

#include "base/any.h"
#include "base/error.h"
#include "base/types/type.h"
#include "platform/engine/math/quaternion.h"

namespace OrvanEngine {

class Transform;

/// What the engine can destroy: game objects, components and assets.
///
/// The static functions that take an object do nothing for one that is missing or destroyed.
class SK_NO_CONSTRUCTORS Object : public HostObject {
 public:
  virtual const std::string& get_name() const { return name_; }
  virtual void set_name(const std::string& name) { name_ = name; }

  /// Never 0, and greater for an object made later.
  int GetInstanceID() const { return instance_id_; }

  /// Destroys at the end of the frame, or of the first frame that is `delay` scaled seconds on.
  static void Destroy(Handle<Object> object) { Destroy(object, 0); }
  static void Destroy(Handle<Object> object, float delay);

  /// Safe at any moment, inside the object's own calls too: its memory outlasts the frame.
  static void DestroyImmediate(Handle<Object> object);

  /// Lets a game object, or that of a component, survive scene loads while it has no parent.
  static void DontDestroyOnLoad(Handle<Object> object);

  /// Clones a game object with all below it, or that of a component, and returns the counterpart of
  /// `original`. References within the clone lead to the clone; assets are shared. The clone is
  /// named "...(Clone)", and has woken by the time this returns. Throws for an empty original.
  static Handle<Object> Instantiate(Handle<Object> original);
  static Handle<Object> Instantiate(Handle<Object> original, Handle<Transform> parent);
  static Handle<Object> Instantiate(Handle<Object> original, Vector3 position, Quaternion rotation);

  /// The first component of that class on an active object of the scene.
  static Handle<Object> FindObjectOfType(const base::Type& type);

  /// For scripts, where a destroyed object is not nil: it equals nil here, and tests false.
  static bool op_Equality(Handle<Object> a, Handle<Object> b) { return a == b; }
  static bool op_Inequality(Handle<Object> a, Handle<Object> b) { return a != b; }
  static bool op_Implicit(Handle<Object> object) { return static_cast<bool>(object); }

  int GetHashCode() const override { return instance_id_; }
  std::string ToString() const override { return get_name() + " (" + TypeName() + ")"; }

  SK_HOST_SECTION;

  /// The same for C++, keeping the class. Under a parent the clone keeps its local placement.
  template <class T>
  static Handle<T> Instantiate(Handle<T> original, Handle<Transform> parent = nullptr) {
    return Cast<T>(Instantiate(Handle<Object>(original), parent));
  }
  template <class T>
  static Handle<T> Instantiate(const Ref<T>& original, Handle<Transform> parent = nullptr) {
    return Instantiate(Handle<T>(original), parent);
  }
  template <class T>
  static Handle<T> Instantiate(Handle<T> original, Vector3 position, Quaternion rotation) {
    return Cast<T>(Instantiate(Handle<Object>(original), position, rotation));
  }

 protected:
  Object();

  /// Takes the object out of the world, and ends in MarkDestroyed.
  virtual void DestroyNow() = 0;

 private:
  std::string name_;
  int instance_id_;
};

}  // namespace OrvanEngine
