/*
 * Checks a ring buffer of ints with a set capacity through its text form, which joins the elements
 * with semicolons, oldest first. One string comparison therefore covers both the content and the
 * order, wherever the elements sit after a wrap.
 */
#include <string>

#include <gtest/gtest.h>

#include "runner/RingList.h"

namespace {

std::string Text(const RingList<int>& ring) {
    std::string out;
    FieldCodec<RingList<int>>::ToText(ring, out);
    return out;
}

TEST(RingListTest, KeepsTheOldestFirstAcrossTheWrapAndGivesWayWhenFull) {
    RingList<int> ring;
    ring.PushBack(1);  // no room yet: nothing kept
    EXPECT_TRUE(ring.Empty());
    ring.Reserve(3);
    for (int i = 1; i <= 3; ++i) ring.PushBack(i);
    ring.PopFront();
    ring.PushBack(4);  // wraps round
    EXPECT_EQ(Text(ring), "2;3;4");
    EXPECT_EQ(ring.Front(), 2);
    ring.PushBack(5);  // full: the oldest gives way
    EXPECT_EQ(Text(ring), "3;4;5");
    ring.Reserve(5);  // growing keeps the order
    ring.PushBack(6);
    EXPECT_EQ(Text(ring), "3;4;5;6");
    ring.Clear();
    EXPECT_EQ(ring.Size(), 0u);
    EXPECT_EQ(ring.Capacity(), 5u);
    ring.PopFront();  // on empty: nothing
    EXPECT_TRUE(ring.Empty());
}

TEST(RingListTest, ReadsAListFromTextOrRefusesItWhole) {
    RingList<int> ring;
    // No Reserve comes first, as reading makes its own room, unlike PushBack.
    EXPECT_TRUE(FieldCodec<RingList<int>>::FromText(ring, "7;8;9", nullptr));
    EXPECT_EQ(Text(ring), "7;8;9");
    // The 7 could be read but the x cannot, so the earlier list stays whole.
    EXPECT_FALSE(FieldCodec<RingList<int>>::FromText(ring, "7;x", nullptr));
    EXPECT_EQ(Text(ring), "7;8;9");
}

}  // namespace
