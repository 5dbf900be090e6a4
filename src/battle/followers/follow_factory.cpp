/*
 * Lends out followers, reusing idle ones by effect path and holding the number in flight under the
 * factory's MaxFollow. GetFollow records what it hands out in live_, and Recycle moves it from
 * there to the idle list of the path stored on it.
 */
#include "battle/followers/follow_factory.h"

#include <algorithm>

#include "battle/followers/follow_control.h"
#include "battle/followers/new_follow_control.h"
#include "platform/engine/scene/game_object.h"
#include "resources/pool/obj_cache_mgr.h"

namespace client {

using namespace OrvanEngine;

template <class Follower, class Factory>
Handle<Follower> FollowPools<Follower, Factory>::GetFollow(const std::string& effectPath) {
  // Followers whose objects are gone would otherwise keep their places under the cap.
  std::erase_if(live_, [](const Handle<Follower>& follower) { return !follower; });
  followCount = static_cast<int>(live_.size());
  if (followCount >= Factory::MaxFollow) return nullptr;

  // This creates the path's list on first use, and Recycle pools only where a list exists.
  std::vector<Handle<Follower>>& idle = pool[effectPath];
  std::erase_if(idle, [](const Handle<Follower>& follower) { return !follower; });
  Handle<Follower> follower;
  if (!idle.empty()) {
    follower = idle.front();
    idle.erase(idle.begin());
    follower->get_gameObject()->SetActive(true);
  } else {
    const Handle<GameObject> object = ObjCacheMgr::Instance().GetGameObject(effectPath);
    if (!object) return nullptr;
    follower = object->GetOrAddComponent<Follower>();
    follower->effectPath = effectPath;
  }
  live_.push_back(follower);
  followCount = static_cast<int>(live_.size());
  return follower;
}

template <class Follower, class Factory>
void FollowPools<Follower, Factory>::Recycle(Handle<Follower> control) {
  if (!control) return;
  control->target_ = nullptr;
  control->get_gameObject()->SetActive(false);
  // Only a follower that is out is counted back in, and pooled where its path has a list.
  const auto flying = std::find(live_.begin(), live_.end(), control);
  // A second Recycle of the same follower ends here; otherwise it would be listed as idle twice
  // and could go to two callers.
  if (flying == live_.end()) return;
  live_.erase(flying);
  followCount = static_cast<int>(live_.size());
  if (const auto list = pool.find(control->effectPath); list != pool.end()) {
    list->second.push_back(control);
  }
}

template <class Follower, class Factory>
void FollowPools<Follower, Factory>::Clear() {
  pool.clear();
  live_.clear();
  followCount = 0;
}

template class FollowPools<FollowControl, FollowFactory>;
template class FollowPools<NewFollowControl, NewFollowFactory>;

}  // namespace client
