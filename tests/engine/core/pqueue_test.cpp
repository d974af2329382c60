/*
 * Exercises a queue that hands out the entry with the lowest priority first and keeps insertion
 * order among equals, down to the empty queue and past a clear.
 */
#include "engine/core/pqueue.h"

#include <gtest/gtest.h>

TEST(PriorityQueue, LeastFirstAndTiesFirstInFirstOut) {
    eng::PriorityQueue<eng::InstId> q;
    q.add(eng::kNoone, 100000000);  // the search's "none" sentinel
    q.add(100003, 40);
    q.add(100001, 25);
    q.add(100002, 25);
    q.add(100004, 25);
    EXPECT_EQ(q.size(), 5u);
    EXPECT_EQ(q.find_min(), 100001);
    // find_min only looked, so the first pop still returns the same entry.
    EXPECT_EQ(q.pop_min(), 100001);
    EXPECT_EQ(q.pop_min(), 100002);
    EXPECT_EQ(q.pop_min(), 100004);
    EXPECT_EQ(q.pop_min(), 100003);
    EXPECT_EQ(q.pop_min(), eng::kNoone);
    EXPECT_TRUE(q.empty());
    // Empty gives nullopt, which stays distinct from a stored kNoone.
    EXPECT_EQ(q.pop_min(), std::nullopt);
    EXPECT_EQ(q.find_min(), std::nullopt);
}

TEST(PriorityQueue, ClearEmptiesAndKeepsTieOrderAfterwards) {
    eng::PriorityQueue<int> q;
    q.add(1, 5);
    q.add(2, 1);
    q.clear();
    EXPECT_TRUE(q.empty());
    q.add(3, 0);
    q.add(4, 0);
    EXPECT_EQ(q.pop_min(), 3);
    EXPECT_EQ(q.pop_min(), 4);
}
