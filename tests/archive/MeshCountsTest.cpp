// The counts of a mesh file checked against the bytes that hold them, on the kit's box mesh
// and on copies whose counts were made to claim more.
#include "TestSupport.h"

#include "archive/MeshCounts.h"
#include "platform/LittleEndian.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool fits(const std::string& bytes, std::string& why) {
  return meshCountsFit(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), why);
}

// The bytes with the word at `at` replaced.
std::string patched(std::string bytes, size_t at, std::uint32_t value) {
  std::string word;
  appendLe32(word, value);
  bytes.replace(at, 4, word);
  return bytes;
}

TEST(MeshCounts, CountsThatClaimMoreThanTheirChunkHoldsAreFound) {
  const std::string box = kt::readFile(std::string(KRO_DATA_DIR) + "/meshes/00_box.mesh");
  std::string why;
  ASSERT_TRUE(fits(box, why)) << why;
  // The submesh: its material's name, "uses shared vertices", the index count.
  const size_t subMesh = box.find(std::string("\x00\x40", 2));
  const size_t indexCount = box.find('\n', subMesh + 6) + 2;
  const size_t geometry = box.find(std::string("\x00\x50", 2), indexCount);
  ASSERT_NE(subMesh, std::string::npos);
  ASSERT_NE(geometry, std::string::npos);
  const std::uint32_t vertices = readLe32(reinterpret_cast<const std::uint8_t*>(box.data()) + geometry + 6);
  const size_t vertexBuffer = box.find(std::string("\x00\x52", 2), geometry);
  ASSERT_NE(vertexBuffer, std::string::npos);
  struct Case {
    const char* what;
    std::string bytes;
    std::string why;
  } cases[] = {
      {"vertex count 0x7fffffff", patched(box, geometry + 6, 0x7fffffffu), "its geometry claims 2147483647 vertices"},
      {"one vertex more than the buffer holds", patched(box, geometry + 6, vertices + 1),
       "a vertex buffer claims " + std::to_string(vertices + 1) + " vertices"},
      {"index count 0x40000000", patched(box, indexCount, 0x40000000u), "a submesh claims 1073741824 indices"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    why.clear();
    EXPECT_FALSE(fits(c.bytes, why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
  // What the walk cannot follow is left to the engine's reader.
  EXPECT_TRUE(fits(box.substr(0, box.size() / 2), why));
  EXPECT_TRUE(fits("", why));
  EXPECT_TRUE(fits(std::string(40, '\xff'), why));
}

}  // namespace
