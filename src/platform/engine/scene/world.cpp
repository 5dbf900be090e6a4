/*
 * Keeps the game objects in a linked list from oldest to newest, the behaviours in one list per
 * phase, and queues for starts, timed destruction and freeing. Game code called from here may add,
 * remove or destroy things, so the loops go by index or over collected handles, and a leaving
 * behaviour only blanks its entry. Run starts the newcomers, closes the gaps and then calls the
 * phase. Removed objects stay in memory until Reclaim.
 */
#include "platform/engine/scene/world.h"

#include <algorithm>

#include "base/guarded.h"
#include "base/immortal.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {
namespace {

/// An OnDestroy may make new objects; one that always does must not hold up a scene load for ever.
constexpr int kMostDestructionRounds = 8;

std::size_t IndexOf(Phase phase) { return static_cast<std::size_t>(phase); }

}  // namespace

World& World::Get() { return base::Immortal<World>(); }

GameObject& World::Add(Ref<GameObject> object) {
  // The list holds raw pointers, so this count stands for its ownership; Remove hands the same
  // count to the graveyard through Adopt.
  object->AddReference();
  object->older_ = newest_;
  (newest_ ? newest_->newer_ : oldest_) = object.get();
  newest_ = object.get();
  return *newest_;
}

void World::Remove(GameObject& object) {
  (object.older_ ? object.older_->newer_ : oldest_) = object.newer_;
  (object.newer_ ? object.newer_->older_ : newest_) = object.older_;
  Bury(Ref<HostObject>::Adopt(&object));
}

GameObject* World::FindObject(base::FunctionRef<bool(GameObject&)> test) const {
  GameObject* object = oldest_;
  while (object && !test(*object)) object = object->newer_;
  return object;
}

void World::DestroyRoots(base::FunctionRef<bool(GameObject&)> test) {
  const auto is_doomed = [&](GameObject& object) {
    return !object.transform().get_parent() && test(object);
  };
  // Each round searches the list afresh for roots that appeared during the last one. Any made in
  // the final round stay.
  for (int round = 0; round < kMostDestructionRounds; ++round) {
    std::vector<Handle<GameObject>> roots;
    for (GameObject* object = oldest_; object; object = object->newer_) {
      if (is_doomed(*object)) roots.emplace_back(object);
    }
    if (roots.empty()) return;
    for (const Handle<GameObject> root : roots) {
      // Destroying an earlier root may have destroyed this one too, or given it a parent.
      if (root && is_doomed(*root))
        Object::DestroyImmediate(root);  // An OnDestroy may have saved it.
    }
  }
}

void World::Join(Behaviour& behaviour, Phase phase) {
  std::vector<Behaviour*>& members = phases_[IndexOf(phase)].members;
  members.push_back(&behaviour);
  // Places count from 1, so that 0 can mean not in the phase: the third member has place 3 and
  // index 2. A behaviour must leave before it joins the same phase again, or its first entry can
  // no longer be found.
  behaviour.places_[IndexOf(phase)] = static_cast<std::uint32_t>(members.size());
}

void World::Leave(Behaviour& behaviour, Phase phase) {
  // Setting the place to 0 makes a second Leave do nothing.
  const std::uint32_t place = std::exchange(behaviour.places_[IndexOf(phase)], 0);
  if (place == 0) return;
  PhaseList& list = phases_[IndexOf(phase)];
  // Erasing the entry would shift the later ones, making their places wrong and a running CallEach
  // skip one.
  list.members[place - 1] = nullptr;
  ++list.gaps;
}

void World::DestroyLater(Handle<Object> object, float delay) {
  doomed_.push_back({object, Time::After(delay)});
}

bool World::IsDoomed(const Object& object) const {
  if (doomed_.empty()) return false;  // As nearly always.
  if (IsDue(object)) return true;
  const Handle<GameObject> owner = GameObject::Of(const_cast<Object*>(&object));
  // An object dies with its game object or any ancestor of that, so the whole chain is checked. A
  // deadline still ahead does not count.
  for (const Transform* node = owner ? &owner->transform() : nullptr; node;
       node = node->get_parent().get()) {
    if (IsDue(*node->get_gameObject())) return true;
  }
  return false;
}

bool World::IsDue(const Object& object) const {
  return std::ranges::any_of(doomed_, [&](const Doomed& entry) {
    return entry.object == &object && Time::HasReached(entry.deadline);
  });
}

void World::Run(Phase phase) {
  // Comes before the count is taken, so a behaviour that joins this phase during a Start is called
  // in this same run.
  RunStarts();
  CloseGaps(phase);
  const PhaseList& list = phases_[IndexOf(phase)];
  switch (phase) {
    case Phase::kFixedUpdate:
      return CallEach<&Behaviour::FixedUpdate>(list);
    case Phase::kUpdate:
      return CallEach<&Behaviour::Update>(list);
    case Phase::kPose:
      return CallEach<&Behaviour::UpdatePose>(list);
    // The late phases all call LateUpdate and differ only in whose turn comes when.
    default:
      return CallEach<&Behaviour::LateUpdate>(list);
  }
}

template <void (Behaviour::*kCall)()>
void World::CallEach(const PhaseList& list) {
  // In a crowd each behaviour has left the cache since the last frame. Asked for a few calls
  // ahead, it arrives while the ones before it run.
  constexpr std::size_t kPrefetchAhead = 4;
  // By index: a call may let others join, which moves the list.
  for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
    if (i + kPrefetchAhead < count) __builtin_prefetch(list.members[i + kPrefetchAhead]);
    // Read just before the call: a behaviour that an earlier call made leave is null by now.
    if (Behaviour* const behaviour = list.members[i]) {
      base::Guarded(behaviour, [behaviour] { (behaviour->*kCall)(); });
    }
  }
}

void World::CloseGaps(Phase phase) {
  PhaseList& list = phases_[IndexOf(phase)];
  if (std::exchange(list.gaps, 0) == 0) return;
  std::erase(list.members, nullptr);
  std::uint32_t place = 0;
  // With A, null, C the place of C drops from 3 to 2; left at 3, its Leave would miss its entry.
  // Since entries move, this must not run while CallEach is on the same list.
  for (Behaviour* behaviour : list.members) behaviour->places_[IndexOf(phase)] = ++place;
}

void World::RunStarts() {
  // The size is read anew each time, so a behaviour queued by another's Start is started in this
  // call too.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    if (Behaviour* const behaviour = unstarted_[i].get()) behaviour->RunStart();
  }
  unstarted_.clear();
}

void World::DestroyDue() {
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    if (Time::HasReached(doomed_[i].deadline)) {
      // The entry is emptied before the call, in which game code may lengthen the vector and move
      // it. Emptied entries are erased after the loop.
      Object::DestroyImmediate(std::exchange(doomed_[i].object, nullptr));
    }
  }
  std::erase_if(doomed_, [](const Doomed& entry) { return !entry.object; });
}

void World::Reclaim() {
  // Without fixed steps, as while the game is paused, that list would otherwise only grow.
  CloseGaps(Phase::kFixedUpdate);
  // Each object is released at the end of its pass, after pop_back, so whatever it buries is
  // picked up by this loop.
  while (!graveyard_.empty()) {
    const Ref<HostObject> last = std::move(graveyard_.back());  // Its destructor may bury more.
    graveyard_.pop_back();
  }
}

void World::NotifyPause(bool paused) {
  NotifyAll([=](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
  NotifyAll([=](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
  NotifyAll([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

void World::NotifyAll(base::FunctionRef<void(Behaviour&)> notify) {
  for (const Handle<Behaviour> behaviour : GameObject::FindObjectsOfType<Behaviour>()) {
    // An earlier callback may have destroyed this one since the handles were collected.
    if (behaviour) base::Guarded(behaviour.get(), [&] { notify(*behaviour); });
  }
}

}  // namespace OrvanEngine
