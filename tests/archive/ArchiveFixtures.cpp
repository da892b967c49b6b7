/*
 * Builds test archives in memory and finds the fields in them that a test may want to overwrite.
 * buildArchive writes an 18-byte header, the directory, then the data in directory order. Names
 * and paths vary in length, so entryFields and dataStart walk the directory from its start,
 * reading lengths through wordAt; take offsets before putWord changes a length or the count.
 * LogCatcher stands apart and listens to the engine log.
 */
#include "ArchiveFixtures.h"

#include "platform/LittleEndian.h"

#include <OgreLogManager.h>

#include <zlib.h>

#include <stdexcept>

namespace at {

namespace {

std::uint32_t wordAt(const std::string& b, size_t at) {
  std::uint32_t v = 0;
  // The low byte comes first in the file, so the loop starts at the last one: 12 00 00 00 gives
  // 18. The unsigned cast keeps a byte of 0x80 or more from being sign-extended over the rest.
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

}  // namespace

std::string zlibPack(const std::string& bytes) {
  // On the way in len is the room for the worst case, on the way out the packed size, to which the
  // string is then cut.
  uLongf len = compressBound(bytes.size());
  std::string out(len, '\0');
  if (compress(reinterpret_cast<Bytef*>(&out[0]), &len, reinterpret_cast<const Bytef*>(bytes.data()),
               bytes.size()) != Z_OK)
    throw std::runtime_error("compress failed");
  out.resize(len);
  return out;
}

std::string buildArchive(const std::vector<Item>& items) {
  std::string out = "KROPACK\x01\x02\x03";  // 10 bytes the reader skips
  appendLe32(out, static_cast<std::uint32_t>(items.size()));
  appendLe32(out, 0xdeadbeef);
  std::string data;
  for (const Item& it : items) {
    std::string stored = it.store == Item::Packed ? zlibPack(it.bytes) : it.bytes;
    appendLe32(out, static_cast<std::uint32_t>(it.bytes.size()));
    // RawSizeZero changes only this field: the bytes still go unpacked into the data area.
    appendLe32(out, it.store == Item::RawSizeZero ? 0 : static_cast<std::uint32_t>(stored.size()));
    appendLe32(out, 7);
    appendLe32(out, 9);
    appendLe32(out, static_cast<std::uint32_t>(it.name.size()));
    out += it.name;
    appendLe32(out, static_cast<std::uint32_t>(it.path.size()));
    out += it.path;
    data += stored;
    data += "\xEE\xEE\xEE\xEE";
  }
  return out + data;
}

EntryFields entryFields(const std::string& archive, int k) {
  // The directory starts after 10 skipped bytes, the count (4) and the reserved word (4).
  size_t pos = 18;
  for (int i = 0;; ++i) {
    EntryFields f;
    f.unpacked = pos;
    f.stored = pos + 4;
    f.nameLength = pos + 16;
    f.pathLength = f.nameLength + 4 + wordAt(archive, f.nameLength);
    if (i == k) return f;
    pos = f.pathLength + 4 + wordAt(archive, f.pathLength);
  }
}

size_t dataStart(const std::string& archive) {
  std::uint32_t n = wordAt(archive, 10);
  size_t pos = 18;
  for (std::uint32_t i = 0; i < n; ++i) {
    EntryFields f = entryFields(archive, static_cast<int>(i));
    pos = f.pathLength + 4 + wordAt(archive, f.pathLength);
  }
  return pos;
}

void putWord(std::string& bytes, size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

LogCatcher::LogCatcher() {
  Ogre::LogManager* lm = Ogre::LogManager::getSingletonPtr();
  if (!lm) {
    lm = new Ogre::LogManager();
    lm->createLog("archive-test.log", true, false, true);
    m_ownsManager = true;
  }
  listen(lm->getDefaultLog());
}

LogCatcher::~LogCatcher() {
  // Listening has to end before the log manager, and the log with it, is deleted.
  stop();
  if (m_ownsManager) delete Ogre::LogManager::getSingletonPtr();
}

}  // namespace at
