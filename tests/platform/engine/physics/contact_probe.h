#pragma once

#include <string>
#include <utility>

#include "platform/engine/physics/collider.h"
#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {

/// Notes the trigger messages that its object hears: "a+b" as a begins to touch b, "a-b" as it
/// ends.
class ContactProbe : public ScriptComponent {
 public:
  SK_HOST_SECTION;

  static std::string TakeJournal() { return std::exchange(journal_, {}); }

 private:
  SK_HANDLER void OnTriggerEnter(Handle<Collider> other) { Note("+", other); }
  SK_HANDLER void OnTriggerExit(Handle<Collider> other) { Note("-", other); }

  void Note(const char* change, Handle<Collider> other) {
    journal_ += (journal_.empty() ? "" : " ") + get_name() + change +
                (other ? other->get_name() : std::string("?"));
  }

  static inline std::string journal_;
};

}  // namespace OrvanEngine
