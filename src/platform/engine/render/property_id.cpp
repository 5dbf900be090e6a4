/*
 * Numbers names in the order they are first asked for, in one map that lasts as long as the
 * process.
 */
#include "platform/engine/render/property_id.h"

#include "base/immortal.h"
#include "base/text.h"

namespace OrvanEngine {
namespace {

struct PropertyIds : base::TextMap<int> {};

}  // namespace

int PropertyId(std::string_view name) {
  if (const int id = FindPropertyId(name)) return id;
  PropertyIds& ids = base::Immortal<PropertyIds>();
  // The first name gets 1, the second 2, so 0 stays free to mean unknown.
  return ids.emplace(name, static_cast<int>(ids.size()) + 1).first->second;
}

int FindPropertyId(std::string_view name) {
  const PropertyIds& ids = base::Immortal<PropertyIds>();
  const auto found = ids.find(name);
  return found != ids.end() ? found->second : 0;
}

}  // namespace OrvanEngine
