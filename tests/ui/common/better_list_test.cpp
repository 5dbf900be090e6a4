/*
 * Checks how BetterList manages its memory and keeps its order.
 */
#include "ui/common/better_list.h"

#include <gmock/gmock.h>

namespace client {
namespace {

using testing::ElementsAre;

TEST(BetterList, GrowsByDoublingAndKeepsItsRoomWhenCleared) {
  BetterList<int> list;
  for (int i = 0; i < 33; ++i) list.Add(i);
  EXPECT_EQ(list.capacity(), 64);
  EXPECT_EQ(list[31], 31);

  // The list is appended to itself while it has to grow from 64 to 128, so the items must survive
  // the move. Item 65 is a copy of item 32.
  list.Add(list, 33);
  EXPECT_EQ(list.capacity(), 128);
  EXPECT_EQ(list[65], 32);

  const int* const memory = list.begin();
  list.Clear();
  EXPECT_THROW(list[0], base::Error);
  list.Add(7);
  EXPECT_EQ(list.begin(), memory);
  EXPECT_THAT(list.ToArray(), ElementsAre(7));

  list.Release();
  list.Add(8);
  EXPECT_EQ(list.capacity(), 32);
}

TEST(BetterList, RemovingAndSortingKeepTheOrderOfTheRest) {
  BetterList<int> list;
  for (const int item : {31, 12, 99, 11, 25, 99, 10}) list.Add(item);
  list.Remove(99);
  // Six items are left, so both positions lie outside and nothing is removed.
  for (const int outside : {-1, 6}) list.RemoveAt(outside);
  list.Remove(4);
  // Compares tens only, so 12, 11 and 10 count as equal and must keep their order.
  list.Sort([](int a, int b) { return a / 10 - b / 10; });
  EXPECT_THAT(list.ToArray(), ElementsAre(12, 11, 10, 25, 31, 99));
}

}  // namespace
}  // namespace client
