// User save files: the map as text (value, line feed, key, line feed for every entry
// in key order), packed with zlib and framed as
//   R (text length), P (packed length), R + P, P packed bytes, R + P
// with every number a 32-bit little-endian word; the file is exactly P + 16 bytes.
#include "base/Log.h"
#include "platform/AtomicFile.h"
#include "platform/LittleEndian.h"
#include "platform/RegularFile.h"
#include "store/Options.h"

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

const std::size_t kHeaderSize = 12;
const std::size_t kFrameSize = 16;
// Deflate cannot expand data by more than 1032 to 1: a text length beyond that for
// the packed bytes present cannot be genuine.
const std::uint64_t kMaxPackRatio = 1032;
// A profile is the game's variables as text: a few kilobytes at the end of the whole game,
// a few thousand variables of short names and values. A text that claims more than this is
// no save of this game (a packed bomb in a slot), and is refused before it is unpacked.
const std::uint64_t kMaxTextLength = 4u * 1024u * 1024u;

bool readExactly(int fd, unsigned char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::read(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Unpacks a zlib stream that must give exactly `length` bytes. The output grows
// only as the stream delivers it, so a false length costs no memory.
bool unpack(const unsigned char* packed, std::size_t packedSize, std::uint32_t length, std::string& text) {
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return false;
  zs.next_in = const_cast<Bytef*>(packed);
  zs.avail_in = static_cast<uInt>(packedSize);
  text.clear();
  unsigned char chunk[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    std::size_t got = sizeof chunk - zs.avail_out;
    if (text.size() + got > length) {
      rc = Z_DATA_ERROR;
      break;
    }
    text.append(reinterpret_cast<char*>(chunk), got);
  }
  inflateEnd(&zs);
  return rc == Z_STREAM_END && text.size() == length;
}

// Splits the text into (value, key) line pairs.
void parseText(const std::string& text, VarMap& map) {
  std::string::size_type pos = 0;
  auto readLine = [&]() {
    std::string::size_type lf = text.find('\n', pos);
    std::string::size_type end = lf == std::string::npos ? text.size() : lf;
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    pos = lf == std::string::npos ? text.size() : lf + 1;
    return line;
  };
  while (pos < text.size()) {
    std::string value = readLine();
    std::string key = readLine();
    map[key] = value;
  }
}

// 1, 0 or -1 as loadSaveFile; on 1 `map` holds the pairs.
int readSave(const std::string& path, VarMap& map) {
  // A slot whose name is no regular file (logged) is an empty slot.
  int fd = platform::openRegularFile(path);
  if (fd < 0) return 0;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return 0;
  }
  const std::uint64_t fileSize = static_cast<std::uint64_t>(st.st_size);
  int result = -1;
  unsigned char head[kHeaderSize];
  if (fileSize >= kFrameSize && readExactly(fd, head, sizeof head)) {
    const std::uint32_t r = readLe32(head), p = readLe32(head + 4), check = readLe32(head + 8);
    const std::uint32_t expected = r + p;
    if (r > kMaxTextLength) {
      printLog("\nERROR: Save file %s claims %u bytes of text, more than the %u a profile may hold: it is not read",
               path.c_str(), r, static_cast<unsigned>(kMaxTextLength));
    } else if (p != 0 && std::uint64_t(p) + kFrameSize == fileSize && check == expected &&
               std::uint64_t(r) <= std::uint64_t(p) * kMaxPackRatio) {
      std::vector<unsigned char> body(std::size_t(p) + 4);
      std::string text;
      if (readExactly(fd, body.data(), body.size()) && readLe32(body.data() + p) == expected &&
          unpack(body.data(), p, r, text)) {
        VarMap pairs;
        parseText(text, pairs);
        map.swap(pairs);
        result = 1;
      }
    }
  }
  ::close(fd);
  return result;
}

std::string buildSave(const VarMap& map) {
  std::string text;
  for (const auto& kv : map) {
    text += kv.second;
    text += '\n';
    text += kv.first;
    text += '\n';
  }
  uLongf packedSize = compressBound(static_cast<uLong>(text.size()));
  std::vector<Bytef> packed(packedSize);
  if (compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(text.data()),
               static_cast<uLong>(text.size())) != Z_OK)
    return std::string();
  const std::uint32_t r = static_cast<std::uint32_t>(text.size());
  const std::uint32_t p = static_cast<std::uint32_t>(packedSize);
  std::string out;
  out.reserve(packedSize + kFrameSize);
  appendLe32(out, r);
  appendLe32(out, p);
  appendLe32(out, r + p);
  out.append(reinterpret_cast<const char*>(packed.data()), packedSize);
  appendLe32(out, r + p);
  return out;
}

}  // namespace

int COptions::loadSaveFile(const std::string& fileName, VarMap& map) {
  return readSave(getFullName(fileName, false), map);
}

bool COptions::writeSaveFile(const std::string& fileName, const VarMap& map) {
  const std::string path = getFullName(fileName, true);
  const std::string bytes = buildSave(map);
  std::string error = "the game state cannot be packed";
  if (bytes.empty() || !platform::replaceFile(path, bytes, &error)) {
    printLog("\nERROR: Can't write save file %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

int COptions::checkSaveFile(const std::string& fileName) {
  VarMap scratch;
  return loadSaveFile(fileName, scratch);
}

int COptions::readSaveValue(const std::string& fileName, const std::string& key, std::string& value) {
  VarMap scratch;
  if (loadSaveFile(fileName, scratch) != 1) return 0;
  auto it = scratch.find(key);
  if (it == scratch.end()) {
    printLog("\nERROR: There is not ~name~ in save file %s\n", fileName.c_str());
    value.clear();
    return 0;
  }
  value = it->second;
  return 1;
}

int COptions::writeSaveValue(const std::string& fileName, const std::string& key, const std::string& value) {
  VarMap scratch;
  if (loadSaveFile(fileName, scratch) == 1) {
    auto it = scratch.find(key);
    if (it != scratch.end()) {
      it->second = value;
      writeSaveFile(fileName, scratch);
    }
  }
  return 0;
}

void COptions::deleteUserFile(const std::string& fileName) {
  const std::string path = getFullName(fileName, false);
  ::unlink(path.c_str());
}

bool COptions::moveAsideUserFile(const std::string& fileName, std::string& movedTo) {
  const std::string path = getFullName(fileName, false);
  for (int n = 1; n < 1000; ++n) {
    const std::string name = fileName + ".damaged" + (n == 1 ? std::string() : "." + std::to_string(n));
    const std::string target = getFullName(name, false);
    struct stat st;
    if (::lstat(target.c_str(), &st) == 0) continue;
    if (::rename(path.c_str(), target.c_str()) != 0) return false;
    movedTo = name;
    return true;
  }
  return false;
}
