/*
 * Ties routines to the component that started them: it keeps a Ref to each and stops them all when
 * its object becomes inactive or it is dying.
 */
#include "platform/engine/scene/script_component.h"

#include "base/log.h"

namespace OrvanEngine {

void ScriptComponent::StopCoroutine(const Ref<Coroutine>& coroutine) {
  if (coroutine) coroutine->Stop();
}

void ScriptComponent::StopAllCoroutines() {
  // The list is emptied first, since destroying a routine's locals can run code that changes it.
  for (const Ref<Coroutine>& coroutine : std::exchange(coroutines_, {})) coroutine->Stop();
}

Ref<Coroutine> ScriptComponent::StartCoroutine(Routine routine) {
  if (is_dying() || !owner() || !owner()->get_activeInHierarchy()) {
    base::LogError("{}: a routine cannot start on an inactive object", TypeName());
    return nullptr;
  }
  std::erase_if(coroutines_, [](const Ref<Coroutine>& old) { return old->get_isDone(); });
  const Ref<Coroutine> coroutine = MakeRef<Coroutine>(std::move(routine), this);
  // Listed before its first step, so that StopAllCoroutines called within that step reaches it.
  coroutines_.push_back(coroutine);
  coroutine->Begin();
  return coroutine;
}

void ScriptComponent::Reconcile() {
  if (is_dying() || !owner() || !owner()->get_activeInHierarchy()) StopAllCoroutines();
  Behaviour::Reconcile();
}

}  // namespace OrvanEngine
