/*
 * Hands a loop rate to the Flexane components below the avatar's model, skipping the model object
 * itself; true means a model existed, even if no chain did.
 */
#include "avatars/avatar/avatar_control.h"
#include "avatars/springs/flexane.h"

namespace client {

bool AvatarControl::SetFlexaneRate(int rate) {
  if (!game_object) return false;
  GameObject& model = *game_object;
  model.ForEachInTree([&](GameObject& part) {
    if (&part == &model) return;
    if (const Handle<Flexane> chain = part.GetComponent<Flexane>()) chain->myLoopPerUpdate = rate;
  });
  return true;
}

}  // namespace client
