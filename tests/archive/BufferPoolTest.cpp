/*
 * Checks how the buffer pool picks, grows, keeps and drops buffers, by looking at its entry list
 * after each call. A buffer handed out by acquire goes back through release, and an entry keeps
 * its place in the list when its buffer is freed, so the tests name entries by index. Each test
 * works on pools of its own, so nothing carries over between them.
 */
#include "archive/BufferPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A pool whose entries are free buffers of the given sizes, in that order.
void makeFree(CBufferPool& pool, const std::vector<std::uint32_t>& sizes) {
  // All buffers are acquired before the first goes back. Released one by one, the entry of 100
  // would serve the request for 50 and the pool would end up with one entry instead of two.
  std::vector<std::uint8_t*> held;
  for (std::uint32_t s : sizes) held.push_back(pool.acquire(s));
  for (std::uint8_t* b : held) pool.release(b);
}

struct ChoiceCase {
  std::vector<std::uint32_t> freeSizes;
  std::uint32_t request;
  int expectedEntry;
  std::uint32_t expectedSize;
};

TEST(BufferPool, ChoosesAFreeEntryByTheWalkOverTheEntries) {
  const ChoiceCase cases[] = {
      {{100, 50}, 40, 1, 50},        // a smaller buffer that fits wins
      {{100, 50}, 60, 0, 100},       // the smaller one is too small
      {{50, 100}, 60, 0, 60},        // the first free entry is grown in place
      {{100, 30, 50}, 40, 0, 100},   // compared with the free entry just before, not the choice
      {{100, 60, 50}, 40, 2, 50},
      {{10}, 10, 0, 10},
  };
  for (const ChoiceCase& c : cases) {
    CBufferPool pool;
    makeFree(pool, c.freeSizes);
    // Taken before the request, because growing an entry in place, as from 50 to 60, may change
    // its buffer.
    const std::uint8_t* before = pool.entries()[c.expectedEntry].buffer;
    std::uint8_t* got = pool.acquire(c.request);
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(pool.findEntry(got), c.expectedEntry) << "request " << c.request;
    const CBufferPool::Entry& e = pool.entries()[c.expectedEntry];
    EXPECT_EQ(e.size, c.expectedSize);
    EXPECT_EQ(e.inUse, 1u);
    EXPECT_EQ(pool.entries().size(), c.freeSizes.size()) << "no entry is appended while one is free";
    if (c.expectedSize == c.freeSizes[c.expectedEntry]) {
      EXPECT_EQ(got, before) << "a fitting buffer is reused";
    }
  }
}

TEST(BufferPool, ReusedBufferKeepsItsBytesAndBusyBuffersAreNotHandedOutTwice) {
  CBufferPool pool;
  std::uint8_t* a = pool.acquire(64);
  std::memset(a, 0x5a, 64);
  std::uint8_t* b = pool.acquire(64);
  EXPECT_NE(a, b);
  pool.release(a);
  std::uint8_t* c = pool.acquire(32);
  EXPECT_EQ(c, a);
  // Byte 31 is the last of the 32 asked for, so a reused buffer is not cleared. The entry keeps
  // its full 64 bytes, which makes the total 64 + 64 = 128.
  EXPECT_EQ(c[31], 0x5a);
  EXPECT_EQ(pool.totalSize(), 128u);
}

TEST(BufferPool, KeepsReleasedBuffersOnlyUpToTheKeepLimit) {
  const std::uint32_t limit = CBufferPool::kDefaultKeepLimit;
  for (std::uint32_t extra : {0u, 1u}) {
    CBufferPool pool;
    std::uint8_t* big = pool.acquire(limit - 100);
    std::uint8_t* small = pool.acquire(100 + extra);
    ASSERT_EQ(pool.totalSize(), std::uint64_t(limit) + extra);
    pool.release(small);
    const CBufferPool::Entry& e = pool.entries()[1];
    if (extra == 0) {
      EXPECT_EQ(e.buffer, small) << "at exactly the limit the buffer stays";
      EXPECT_EQ(e.inUse, 0u);
    } else {
      EXPECT_EQ(e.buffer, nullptr) << "above the limit the buffer is freed";
      EXPECT_EQ(e.size, 0u);
      EXPECT_EQ(pool.entries().size(), 2u) << "the emptied entry stays";
      // The emptied entry is filled again by the next request.
      std::uint8_t* again = pool.acquire(0);
      // A request for 0 bytes still gives a real buffer.
      EXPECT_NE(again, nullptr);
      EXPECT_EQ(pool.findEntry(again), 1);
    }
    pool.release(big);
  }
}

TEST(BufferPool, ReleasingForeignOrNullBuffersChangesNothingAndClearDropsAll) {
  CBufferPool pool;
  std::uint8_t* a = pool.acquire(16);
  std::uint8_t foreign[16];
  pool.release(nullptr);
  pool.release(foreign);
  ASSERT_EQ(pool.entries().size(), 1u);
  EXPECT_EQ(pool.entries()[0].inUse, 1u);
  EXPECT_EQ(pool.findEntry(foreign), -1);
  EXPECT_EQ(pool.findEntry(a), 0);
  // The buffer a is still in use here and its entry goes too, so the pointer must not be used
  // after this.
  pool.clear();
  EXPECT_TRUE(pool.entries().empty());
  EXPECT_EQ(pool.totalSize(), 0u);
}

}  // namespace
