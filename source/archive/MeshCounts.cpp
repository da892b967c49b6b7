/*
 * Walks the chunks of a binary mesh held in memory and checks that the vertex and index counts it
 * states are backed by enough bytes. The walk goes from the file header through mesh and submesh
 * chunks to geometry and vertex buffers, each level confined to its parent's end. The first count
 * that is too large stops it and leaves the reason in the shared walker; data it doesn't
 * recognise, or a chunk that doesn't fit, gives no complaint.
 */
#include "archive/MeshCounts.h"

#include "platform/LittleEndian.h"

namespace {

// Chunk ids of the mesh format.
constexpr std::uint16_t kHeader = 0x1000;
constexpr std::uint16_t kMesh = 0x3000;
constexpr std::uint16_t kSubMesh = 0x4000;
constexpr std::uint16_t kGeometry = 0x5000;
constexpr std::uint16_t kVertexBuffer = 0x5200;
constexpr std::uint16_t kVertexBufferData = 0x5210;
constexpr std::size_t kChunkHeader = 6;  // id, length (the header's own bytes included)

struct Walk {
  const std::uint8_t* data;
  std::size_t size;
  std::string why;

  // Neither reader checks bounds, so callers first make sure the bytes are there. Low byte first:
  // 00 10 reads as 0x1000.
  std::uint16_t u16(std::size_t at) const { return static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8)); }
  std::uint32_t u32(std::size_t at) const { return readLe32(data + at); }

  // The chunk at `at` inside [.., end): its id and its end; false when it does not fit.
  bool chunk(std::size_t at, std::size_t end, std::uint16_t& id, std::size_t& chunkEnd) const {
    // Needs at <= end, since the unsigned difference would wrap.
    if (end - at < kChunkHeader) return false;
    id = u16(at);
    const std::uint32_t length = u32(at + 2);
    // The lower limit also guarantees progress: a length of 0 would keep the callers' loops on the
    // same chunk for ever.
    if (length < kChunkHeader || length > end - at) return false;
    chunkEnd = at + length;
    return true;
  }

  // The vertex buffers of a geometry of `count` vertices, from `at` to `end`.
  bool geometry(std::size_t at, std::size_t end) {
    if (end - at < 4) return true;
    const std::uint32_t count = u32(at);
    // Counts at least one byte per vertex, which limits the count even when no vertex buffer
    // follows.
    if (count > end - at - 4) {
      why = "its geometry claims " + std::to_string(count) + " vertices in a chunk of " + std::to_string(end - at) +
            " bytes";
      return false;
    }
    std::uint16_t id = 0;
    std::size_t sub = at + 4, subEnd = 0;
    while (chunk(sub, end, id, subEnd)) {
      if (id == kVertexBuffer && subEnd - sub >= kChunkHeader + 4) {
        const std::uint16_t vertexSize = u16(sub + kChunkHeader + 2);
        std::uint16_t dataId = 0;
        std::size_t dataAt = sub + kChunkHeader + 4, dataEnd = 0;
        // The product is taken in 64 bits so it can't wrap. For example, 100 vertices of 32 bytes
        // need 3200 bytes after the data chunk's 6-byte header.
        if (chunk(dataAt, subEnd, dataId, dataEnd) && dataId == kVertexBufferData &&
            std::uint64_t(count) * vertexSize > dataEnd - dataAt - kChunkHeader) {
          why = "a vertex buffer claims " + std::to_string(count) + " vertices of " + std::to_string(vertexSize) +
                " bytes in a chunk of " + std::to_string(dataEnd - dataAt) + " bytes";
          return false;
        }
      }
      sub = subEnd;
    }
    return true;
  }

  bool subMesh(std::size_t at, std::size_t end) {
    while (at < end && data[at] != '\n') ++at;  // the material's name
    at += 2;                                    // its line feed, "uses shared vertices"
    // A name without a line feed leaves at past end, so that is tested before the subtraction.
    if (at > end || end - at < 5) return true;
    const std::uint32_t indices = u32(at);
    // A nonzero flag byte means 4-byte indices: 300 of them take 1200 bytes, otherwise 600.
    const std::uint64_t bytes = std::uint64_t(indices) * (data[at + 4] ? 4 : 2);
    at += 5;
    if (bytes > end - at) {
      why = "a submesh claims " + std::to_string(indices) + " indices in " + std::to_string(end - at) + " bytes";
      return false;
    }
    at += static_cast<std::size_t>(bytes);
    std::uint16_t id = 0;
    std::size_t subEnd = 0;
    while (chunk(at, end, id, subEnd)) {
      if (id == kGeometry && !geometry(at + kChunkHeader, subEnd)) return false;
      at = subEnd;
    }
    return true;
  }

  bool mesh(std::size_t at, std::size_t end) {
    ++at;  // "skeletally animated"
    std::uint16_t id = 0;
    std::size_t subEnd = 0;
    // Skipping the flag of an empty chunk puts at one past end, hence the first test.
    while (at <= end && chunk(at, end, id, subEnd)) {
      if (id == kGeometry && !geometry(at + kChunkHeader, subEnd)) return false;
      if (id == kSubMesh && !subMesh(at + kChunkHeader, subEnd)) return false;
      at = subEnd;
    }
    return true;
  }
};

}  // namespace

bool meshCountsFit(const std::uint8_t* data, std::size_t size, std::string& why) {
  Walk w{data, size, {}};
  if (size < 2 || w.u16(0) != kHeader) return true;
  std::size_t at = 2;
  while (at < size && data[at] != '\n') ++at;  // the version line
  ++at;
  std::uint16_t id = 0;
  std::size_t end = 0;
  // A version line with no line feed leaves at as size + 1, which ends the walk here.
  while (at <= size && w.chunk(at, size, id, end)) {
    if (id == kMesh && !w.mesh(at + kChunkHeader, end)) {
      why = w.why;
      return false;
    }
    at = end;
  }
  return true;
}
