/*
 * Keeps a list of entries, each with at most one buffer. acquire marks an entry in use; release
 * finds it by address and either frees its memory or just clears the mark. An emptied entry stays
 * listed for a later acquire to fill.
 */
#include "archive/BufferPool.h"

#include <cstddef>
#include <new>

namespace {

std::uint8_t* allocate(std::uint32_t n) { return new (std::nothrow) std::uint8_t[n == 0 ? 1 : n]; }

}  // namespace

CBufferPool::~CBufferPool() { clear(); }

std::uint8_t* CBufferPool::acquire(std::uint32_t n) {
  // The first free entry is the choice; a later free entry takes over when it is big
  // enough and smaller than the free entry met just before it.
  Entry* choice = nullptr;
  const Entry* previousFree = nullptr;
  for (Entry& e : m_entries) {
    if (e.inUse) continue;
    if (!choice) {
      choice = &e;
    } else if (e.size >= n && e.size < previousFree->size) {
      choice = &e;
    }
    previousFree = &e;
  }

  if (!choice) {
    Entry e;
    e.buffer = allocate(n);
    if (e.buffer) {
      e.inUse = 1;
      e.size = n;
    }
    m_entries.push_back(e);
    return e.buffer;
  }

  // A choice that is too small gives up its memory before the new block is requested; if that
  // fails, it stays as an empty free entry.
  if (choice->size < n || !choice->buffer) {
    freeEntry(*choice);
    choice->buffer = allocate(n);
    if (!choice->buffer) return nullptr;
    choice->size = n;
  }
  choice->inUse = 1;
  return choice->buffer;
}

void CBufferPool::release(const std::uint8_t* buffer) {
  if (!buffer) return;
  int index = findEntry(buffer);
  if (index < 0) return;
  Entry& e = m_entries[static_cast<size_t>(index)];
  // The total still counts this buffer and those in use: with two of 600000 bytes, 1200000 exceeds
  // 1048576, so the first released is freed and the second kept.
  if (totalSize() > m_keepLimit) {
    freeEntry(e);
  } else {
    e.inUse = 0;
  }
}

int CBufferPool::findEntry(const std::uint8_t* buffer) const {
  if (!buffer) return -1;
  for (size_t i = 0; i < m_entries.size(); ++i) {
    if (m_entries[i].buffer == buffer) return static_cast<int>(i);
  }
  return -1;
}

std::uint64_t CBufferPool::totalSize() const {
  std::uint64_t total = 0;
  for (const Entry& e : m_entries) total += e.size;
  return total;
}

void CBufferPool::freeEntry(Entry& entry) {
  delete[] entry.buffer;
  entry.buffer = nullptr;
  entry.inUse = 0;
  entry.size = 0;
}

void CBufferPool::clear() {
  for (Entry& e : m_entries) freeEntry(e);
  m_entries.clear();
}

CBufferPool& bufferPool() {
  static CBufferPool* const pool = new CBufferPool();
  return *pool;
}
