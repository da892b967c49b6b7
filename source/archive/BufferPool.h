// Recycles the byte buffers that hold opened "Data" archive entries, so that opening
// many entries one after another reuses memory while the idle memory stays bounded.
#pragma once

#include <cstdint>
#include <vector>

class CBufferPool {
 public:
  struct Entry {
    std::uint8_t* buffer = nullptr;  // owned; null when the entry is empty
    std::uint32_t inUse = 0;         // 1 while a caller holds the buffer
    std::uint32_t size = 0;          // bytes of the buffer, 0 when empty
  };

  static constexpr std::uint32_t kDefaultKeepLimit = 1048576;

  CBufferPool() = default;
  ~CBufferPool();
  CBufferPool(const CBufferPool&) = delete;
  CBufferPool& operator=(const CBufferPool&) = delete;

  // A buffer of at least n bytes, set in use; null when memory runs out. A reused
  // buffer keeps its old contents.
  std::uint8_t* acquire(std::uint32_t n);
  // Gives a buffer back: kept for reuse while the pool's total stays within the keep
  // limit, freed otherwise. Null, or a buffer the pool never handed out, does nothing.
  void release(const std::uint8_t* buffer);
  // The index of the entry that holds the buffer, or -1.
  int findEntry(const std::uint8_t* buffer) const;
  // The sum of the sizes of all entries, in use or not.
  std::uint64_t totalSize() const;
  // Frees the entry's buffer; the entry stays as an empty free entry.
  void freeEntry(Entry& entry);
  // Frees every buffer and drops all entries.
  void clear();

  const std::vector<Entry>& entries() const { return m_entries; }

 private:
  std::vector<Entry> m_entries;
  std::uint32_t m_keepLimit = kDefaultKeepLimit;
};

// The program's one pool. It is never destroyed, so that archives unloaded during
// static destruction still find it.
CBufferPool& bufferPool();
