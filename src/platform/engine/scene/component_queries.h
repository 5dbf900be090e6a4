#pragma once

#include <vector>

#include "base/function_ref.h"
#include "base/types/type_info.h"

namespace OrvanEngine {

class Component;

/// Where a query looks, always starting with the object itself.
enum class SK_HOST_ONLY SearchScope {
  kSelf,
  kActiveChildren,  ///< Depth first, leaving out what is inactive.
  kAllChildren,
  kParents,
};

/// Returns true at the component that ends the search.
using ComponentTest = base::FunctionRef<bool(Component&)>;

/// The typed queries of GameObject and Component, over the `Search` of either. `T` is a component
/// class; for ForEachComponent it may also be an interface.
template <class Self>
class ComponentQueries {
 public:
  template <class T>
  Handle<T> GetComponent() const {
    return First<T>(SearchScope::kSelf);
  }
  template <class T>
  Handle<T> GetComponentInChildren(bool include_inactive = false) const {
    return First<T>(Children(include_inactive));
  }
  template <class T>
  Handle<T> GetComponentInParent() const {
    return First<T>(SearchScope::kParents);
  }

  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    return All<T>(SearchScope::kSelf);
  }
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(bool include_inactive = false) const {
    return All<T>(Children(include_inactive));
  }

  /// Visits without allocating. `visit` must not add, destroy or move objects or components.
  template <class T, class Visit>
  void ForEachComponent(SearchScope scope, Visit visit) const {
    self().Search(scope, [&](auto& component) {
      if (T* const match = Cast<T>(&component)) visit(*match);
      return false;
    });
  }

 protected:
  static SearchScope Children(bool include_inactive) {
    return include_inactive ? SearchScope::kAllChildren : SearchScope::kActiveChildren;
  }

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }

  template <class T>
  Handle<T> First(SearchScope scope) const {
    return static_cast<T*>(
        self().Search(scope, [](auto& component) { return Cast<T>(&component) != nullptr; }));
  }

  template <class T>
  std::vector<Handle<T>> All(SearchScope scope) const {
    std::vector<Handle<T>> found;
    ForEachComponent<T>(scope, [&](T& match) { found.emplace_back(&match); });
    return found;
  }
};

}  // namespace OrvanEngine
