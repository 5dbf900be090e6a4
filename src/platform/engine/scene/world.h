#pragma once

#include <array>
#include <vector>

#include "base/function_ref.h"
#include "platform/engine/scene/behaviour.h"

namespace OrvanEngine {

class GameObject;

/// The engine's own books: every game object, who is called in which phase, and what waits to
/// start or to be destroyed. The client asks it at most whether an object is doomed.
class World {
 public:
  static World& Get();

  /// Owns the object until it is removed, and keeps its memory until the next Reclaim.
  GameObject& Add(Ref<GameObject> object);
  void Remove(GameObject& object);
  void Bury(Ref<HostObject> destroyed) { graveyard_.push_back(std::move(destroyed)); }

  /// The oldest object, of the scene or of a template, that passes the test; or null.
  GameObject* FindObject(base::FunctionRef<bool(GameObject&)> test) const;
  /// Destroys the roots that pass the test, and those that appear while it does so.
  void DestroyRoots(base::FunctionRef<bool(GameObject&)> test);

  void StartLater(Behaviour& behaviour) { unstarted_.emplace_back(&behaviour); }
  void Join(Behaviour& behaviour, Phase phase);
  void Leave(Behaviour& behaviour, Phase phase);
  void DestroyLater(Handle<Object> object, float delay);
  /// Whether the object is to be destroyed at the end of this frame, or dies then with its game
  /// object or an ancestor of that. Such an object still works, and its handles test true, but the
  /// scene's lookups no longer give it out: it is not to be taken for a live one.
  bool IsDoomed(const Object& object) const;

  /// Calls the behaviours that were in the phase when it began, in the order in which they joined.
  /// Whoever waits for Start gets that first.
  void Run(Phase phase);
  void RunStarts();
  void DestroyDue();

  /// Frees what has been destroyed. No call into an object may be under way.
  void Reclaim();

  /// These reach every woken behaviour of an active object that is not doomed.
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

 private:
  struct PhaseList {
    std::vector<Behaviour*> members;  // Null where one has left since the last run.
    std::size_t gaps = 0;
  };
  struct Doomed {
    Handle<Object> object;
    double deadline;
  };

  template <void (Behaviour::*kCall)()>
  static void CallEach(const PhaseList& list);
  bool IsDue(const Object& object) const;
  void CloseGaps(Phase phase);
  void NotifyAll(base::FunctionRef<void(Behaviour&)> notify);

  GameObject* oldest_ = nullptr;
  GameObject* newest_ = nullptr;
  std::array<PhaseList, kPhaseCount> phases_;
  std::vector<Handle<Behaviour>> unstarted_;
  std::vector<Doomed> doomed_;
  std::vector<Ref<HostObject>> graveyard_;
};

}  // namespace OrvanEngine
