/*
 * Finds overlapping pairs of box colliders by testing each trigger's bounds against the other
 * active boxes, and turns the difference from the last step into messages. Step clears the marks,
 * Touch marks or adds pairs, unmarked pairs are dropped, and Send runs last. contacts_ lives from
 * step to step; noGCChanged_ holds one step's news, with `seen` telling enter from exit.
 */
#include "platform/engine/physics/trigger_contacts.h"

#include <algorithm>

#include "platform/engine/scene/game_object.h"

namespace OrvanEngine {

namespace {

constexpr char kEnter[] = "OnTriggerEnter";
constexpr char kExit[] = "OnTriggerExit";

}  // namespace

int TriggerContacts::count() { return static_cast<int>(contacts_.size()); }

void TriggerContacts::Step() {
  for (Contact& contact : contacts_) contact.seen = false;
  noGCChanged_.clear();

  const std::span<Collider* const> active = Collider::Active();
  for (Collider* const first : active) {
    auto* const trigger = Cast<BoxCollider>(first);
    if (!trigger || !trigger->get_isTrigger()) continue;
    const Bounds bounds = trigger->get_bounds();
    for (Collider* const second : active) {
      auto* const other = Cast<BoxCollider>(second);
      if (!other || other == trigger || other->get_gameObject() == trigger->get_gameObject())
        continue;
      if (other->get_isTrigger() && other < trigger) continue;  // That pair is met the other way.
      if (bounds.Intersects(other->get_bounds())) Touch(*trigger, *other);
    }
  }

  const auto ended = [](const Contact& contact) {
    // An empty handle ends the pair too, and then only the side that is left hears of it.
    return !contact.seen || !contact.a || !contact.b;
  };
  for (const Contact& contact : contacts_) {
    // Copied out before erase_if takes the pair away, or the exit could not be sent.
    if (ended(contact)) noGCChanged_.push_back({contact.a, contact.b, false});
  }
  std::erase_if(contacts_, ended);

  // Handlers may move, disable or destroy colliders, so they hear of it only now.
  for (const Contact& change : noGCChanged_) Send(change, change.seen ? kEnter : kExit);
}

void TriggerContacts::Touch(BoxCollider& a, BoxCollider& b) {
  // Either order matches, since a and b swap when the other collider becomes the pair's only
  // trigger; otherwise that would send an exit and an enter.
  const auto same = [&](const Contact& contact) {
    return (contact.a == &a && contact.b == &b) || (contact.a == &b && contact.b == &a);
  };
  const auto known = std::ranges::find_if(contacts_, same);
  if (known != contacts_.end()) {
    known->seen = true;
    return;
  }
  contacts_.push_back({&a, &b, true});
  noGCChanged_.push_back({&a, &b, true});
}

void TriggerContacts::Send(const Contact& contact, const char* message) {
  // Either may be gone by the time the other has heard.
  if (contact.a) contact.a->get_gameObject()->SendMessage(message, Handle<Collider>(contact.b));
  if (contact.b) contact.b->get_gameObject()->SendMessage(message, Handle<Collider>(contact.a));
}

}  // namespace OrvanEngine
