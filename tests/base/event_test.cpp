/*
 * Checks which handlers an event calls, and in what order, by letting them append to a shared
 * string.
 */
#include "base/event.h"

#include <gtest/gtest.h>

namespace {

struct Speaker : HostObject {
  explicit Speaker(char letter) : letter(letter) {}
  void Say(std::string& text) { text += letter; }

  char letter;
};

std::string Raise(const Event<std::string&>& event) {
  std::string text;
  event(text);
  return text;
}

TEST(Event, KeepsOrderAndDuplicatesAndRemovesTheLastMatch) {
  const Ref<Speaker> a = MakeRef<Speaker>('a');
  Ref<Speaker> b = MakeRef<Speaker>('b');
  Event<std::string&> event;
  for (Speaker* speaker : {a.get(), b.get(), a.get()}) event.Add({speaker, &Speaker::Say});
  EXPECT_EQ(Raise(event), "aba");

  // Taking the first match instead would leave "ba".
  event.Remove({a.get(), &Speaker::Say});
  EXPECT_EQ(Raise(event), "ab");

  // This drops the last reference; the event doesn't keep its speaker alive and passes over the
  // dead handler.
  b = nullptr;
  EXPECT_EQ(Raise(event), "a");
}

TEST(Event, ChangesDuringARaiseCountFromTheNextOne) {
  Event<std::string&> event;
  const Event<std::string&>::Handler old = [](std::string& text) { text += "old"; };
  // The raise under way still reaches the old handler, although the list was cleared before its
  // turn.
  event.Add([&](std::string&) {
    event.Clear();
    event.Add([](std::string& text) { text += "new"; });
  });
  event.Add(old);

  EXPECT_EQ(Raise(event), "old");
  EXPECT_EQ(Raise(event), "new");
}

}  // namespace
