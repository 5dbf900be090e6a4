#include "platform/battle-world/zuvi_rozi.h"

#include <unordered_map>

#include "base/immortal.h"

namespace {

struct Worlds {
  std::unordered_map<ZuviRozi::World, void*> states;
  ZuviRozi::World newest = 0;
};

}  // namespace

ZuviRozi::World ZuviRozi::InitGameWorld(void* state) {
  Worlds& worlds = base::Immortal<Worlds>();
  worlds.states.emplace(++worlds.newest, state);
  return worlds.newest;
}

bool ZuviRozi::DeleteGameWorld(World world) {
  return base::Immortal<Worlds>().states.erase(world) > 0;
}
