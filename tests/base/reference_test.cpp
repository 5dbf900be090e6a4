#include <gtest/gtest.h>

#include "base/any.h"
#include "base/error.h"
#include "base/ref.h"

namespace {

struct Thing : HostObject {
  using HostObject::MarkDestroyed;

  int value = 1;
};

TEST(Reference, HandlesEndWithTheLastRefAndStayDeadWhenTheSlotIsReused) {
  Ref<Thing> owner = MakeRef<Thing>();
  const Handle<Thing> handle = owner;
  const WeakRef<Thing> weak = owner;
  Ref<Thing> second_owner = weak.Lock();

  owner = nullptr;
  EXPECT_EQ(handle->value, 1);
  second_owner = nullptr;

  const Ref<Thing> successor = MakeRef<Thing>();
  ASSERT_EQ(Handle<Thing>(successor).id().slot, handle.id().slot);
  EXPECT_FALSE(handle || weak.Lock());
  EXPECT_THROW(handle->value++, base::Error);
}

TEST(Reference, ADestroyedObjectReadsAsNullThroughEverything) {
  const Ref<Thing> owner = MakeRef<Thing>();
  const Any carried = owner;
  Thing* const thing = owner.get();
  thing->MarkDestroyed();

  EXPECT_EQ(owner, nullptr);
  EXPECT_FALSE(Handle<Thing>(thing));
  EXPECT_FALSE(carried.As<Ref<HostObject>>());
  EXPECT_THROW(owner->value++, base::Error);
}

}  // namespace
