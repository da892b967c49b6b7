#include "archive/DataArchive.h"

#include "archive/BufferPool.h"
#include "archive/NoCasePath.h"
#include "base/Log.h"
#include "platform/LittleEndian.h"
#include "platform/RegularFile.h"

#include <OgreException.h>
#include <OgreStringConverter.h>

#include <fcntl.h>
#include <libdeflate.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const Ogre::String kDataType = "Data";
const char kBaseMaterial[] = "00_base.material";

// The smallest directory entry: six words and two empty names.
constexpr std::uint64_t kMinEntryBytes = 24;
constexpr std::uint64_t kHeaderBytes = 18;
// Deflate cannot unpack to more than 1032 times its size; a packed entry that claims
// more is damaged. No entry of the game's data comes near the fixed ceiling, which holds
// for entries stored as they are too: an opened entry is held whole in memory.
constexpr std::uint64_t kMaxDeflateRatio = 1032;
constexpr std::uint64_t kMaxUnpackedSize = 256u * 1024u * 1024u;
// The game's archives hold a few thousand entries. The directory in memory takes about a
// hundred bytes for each entry whatever its size in the file, so the count the header
// claims is held to this as well as to what the file can hold.
constexpr std::uint32_t kMaxEntries = 1u << 20;

int g_openStreams = 0;

// One whole-buffer inflater per thread, made at its first use and kept.
struct Inflater {
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  ~Inflater() { libdeflate_free_decompressor(d); }
};

// Unpacks the zlib stream `packed` into exactly `size` bytes of `out`. A stream that is
// damaged, or that ends before or after `size` bytes, is unpacked again with zlib, so that
// what came out before the damage is served as it always was, zeros after it.
bool unpack(const std::uint8_t* packed, size_t packedSize, std::uint8_t* out, std::uint32_t size) {
  thread_local Inflater inflater;
  if (inflater.d &&
      libdeflate_zlib_decompress(inflater.d, packed, packedSize, out, size, nullptr) == LIBDEFLATE_SUCCESS)
    return true;
  std::memset(out, 0, size);
  uLongf unpacked = size;
  const int rc = ::uncompress(out, &unpacked, packed, static_cast<uLong>(packedSize));
  return rc == Z_OK && unpacked == size;
}

void appendToLoadLog(const std::string& name) {
  std::FILE* f = std::fopen("load.log", "a");
  if (!f) return;
  std::fprintf(f, "%s\n", name.c_str());
  std::fclose(f);
}

}  // namespace

// ---------------------------------------------------------------------------------
// CDataArchive

CDataArchive::CDataArchive(const Ogre::String& name, const Ogre::String& type, bool logOpens)
    : Ogre::Archive(name, type), m_logOpens(logOpens) {}

CDataArchive::~CDataArchive() {
  unload();
  m_index.clear();
}

size_t CDataArchive::readAt(std::uint64_t pos, void* buffer, size_t n) const {
  if (m_file < 0) return 0;
  size_t done = 0;
  auto* out = static_cast<std::uint8_t*>(buffer);
  while (done < n) {
    ssize_t got = ::pread(m_file, out + done, n - done, static_cast<off_t>(pos + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

const std::uint8_t* CDataArchive::mapped(std::uint64_t pos, size_t n) const {
  if (!m_map || pos > m_fileSize || n > m_fileSize - pos) return nullptr;
  return m_map + pos;
}

size_t CDataArchive::readNext(void* buffer, size_t n) {
  size_t got = readAt(m_readPos, buffer, n);
  m_readPos += got;
  return got;
}

bool CDataArchive::readWord(std::uint32_t& value) {
  std::uint8_t b[4];
  if (readNext(b, 4) != 4) return false;
  value = readLe32(b);
  return true;
}

void CDataArchive::load() {
  if (m_loaded) return;
  m_readPos = 0;
  m_fileSize = 0;
  std::string path = nocase::find(mName);
  // A name that is no regular file (a FIFO, a device) is refused with its line.
  if (!path.empty()) m_file = platform::openRegularFile(path);
  printLog("\n\nUse file stream");
  m_loaded = true;
  if (m_file < 0) {
    // The archive then reads as empty and lists nothing.
    printLog("\nERROR: Data archive [%s] can't be opened", mName.c_str());
    return;
  }
  struct stat st;
  if (::fstat(m_file, &st) == 0) m_fileSize = static_cast<std::uint64_t>(st.st_size);
  // Packed entries unpack straight from the mapped file; without a map they are read first.
  if (m_fileSize > 0 && m_fileSize <= SIZE_MAX) {
    void* map = ::mmap(nullptr, static_cast<size_t>(m_fileSize), PROT_READ, MAP_PRIVATE, m_file, 0);
    if (map != MAP_FAILED) m_map = static_cast<const std::uint8_t*>(map);
  }

  auto damaged = [this](const char* why) {
    printLog("\nERROR: Data archive [%s] is damaged: %s; it serves nothing", mName.c_str(), why);
    m_index.clear();
  };

  std::uint8_t header[10];
  if (readNext(header, sizeof header) != sizeof header || !readWord(m_entryCount) || !readWord(m_reserved)) {
    m_entryCount = 0;
    return damaged("the header is cut short");
  }
  if (m_fileSize < kHeaderBytes || m_entryCount > (m_fileSize - kHeaderBytes) / kMinEntryBytes) {
    return damaged("its entry count does not fit in the file");
  }
  if (m_entryCount > kMaxEntries) {
    printLog(
        "\nERROR: Data archive [%s] is damaged: it claims %u entries, more than the %u an archive may hold; "
        "it serves nothing",
        mName.c_str(), m_entryCount, kMaxEntries);
    m_index.clear();
    return;
  }

  std::vector<CDataArchiveEntry> entries;
  entries.reserve(m_entryCount);
  std::uint64_t running = 0;
  for (std::uint32_t i = 0; i < m_entryCount; ++i) {
    CDataArchiveEntry e;
    std::uint32_t nameLength = 0, pathLength = 0;
    bool ok = readWord(e.size) && readWord(e.storedSize) && readWord(e.reserved1) && readWord(e.reserved2) &&
              readWord(nameLength) && nameLength <= m_fileSize - m_readPos;
    if (ok) {
      e.name.resize(nameLength);
      ok = readNext(&e.name[0], nameLength) == nameLength && readWord(pathLength) &&
           pathLength <= m_fileSize - m_readPos;
    }
    if (ok) {
      e.path.resize(pathLength);
      ok = readNext(&e.path[0], pathLength) == pathLength;
    }
    if (!ok) return damaged("its directory is cut short");
    if (e.storedSize == 0) e.storedSize = e.size;
    e.name = nocase::lower(e.name);
    e.path = nocase::lower(e.path);
    e.offset = running;
    running += static_cast<std::uint64_t>(e.storedSize) + 4;
    entries.push_back(std::move(e));
  }
  m_dataStart = m_readPos;

  const std::uint64_t dataBytes = m_fileSize - m_dataStart;
  for (CDataArchiveEntry& e : entries) {
    if (e.offset + e.storedSize > dataBytes) {
      printLog("\nERROR: Data archive [%s] is damaged: file [%s] lies past its end", mName.c_str(), e.name.c_str());
      continue;
    }
    if (e.packed() && e.size > e.storedSize * kMaxDeflateRatio) {
      printLog("\nERROR: Data archive [%s] is damaged: file [%s] can't unpack to %u bytes", mName.c_str(),
               e.name.c_str(), e.size);
      continue;
    }
    if (e.size > kMaxUnpackedSize) {
      printLog(
          "\nERROR: Data archive [%s]: file [%s] of %u bytes is larger than the %u bytes an entry may hold; "
          "it is not served",
          mName.c_str(), e.name.c_str(), e.size, static_cast<unsigned>(kMaxUnpackedSize));
      continue;
    }
    // The first entry of a name stays; a later one of the same name is not served.
    m_index.emplace(e.name, std::move(e));
  }
}

void CDataArchive::streamOpened(CDataArchiveStream* stream) const { m_streams.push_back(stream); }

void CDataArchive::streamClosed(CDataArchiveStream* stream) const {
  auto it = std::find(m_streams.begin(), m_streams.end(), stream);
  if (it != m_streams.end()) m_streams.erase(it);
}

void CDataArchive::unload() {
  if (!m_loaded) return;
  // Streams still open keep their entries: unpacked now, while the file is there.
  while (!m_streams.empty()) m_streams.back()->detach();
  // The pool's buffers may only go when no entry of any "Data" archive is open.
  if (CDataArchiveStream::openCount() == 0) {
    bufferPool().clear();
  } else {
    printLog("\nWARNING: Data archive [%s] unloaded while %d files are open", mName.c_str(),
             CDataArchiveStream::openCount());
  }
  if (m_map) ::munmap(const_cast<std::uint8_t*>(m_map), static_cast<size_t>(m_fileSize));
  m_map = nullptr;
  if (m_file >= 0) ::close(m_file);
  m_file = -1;
  m_index.clear();
  m_entryCount = 0;
  m_loaded = false;
}

const CDataArchiveEntry* CDataArchive::entry(const Ogre::String& name) const {
  auto it = m_index.find(nocase::lower(name));
  return it == m_index.end() ? nullptr : &it->second;
}

Ogre::DataStreamPtr CDataArchive::open(const Ogre::String& name, bool) const {
  const CDataArchiveEntry* e = entry(name);
  if (!e) {
    OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "Cannot open file: " + name + " in " + mName,
                "CDataArchive::open");
  }
  if (m_logOpens) appendToLoadLog(e->name);
  return Ogre::DataStreamPtr(
      new CDataArchiveStream(e->name, e->size, m_dataStart + e->offset, e->storedSize, this));
}

void CDataArchive::fillFileInfo(const CDataArchiveEntry& e, Ogre::FileInfo& fi) const {
  fi.archive = this;
  fi.filename = e.name;
  fi.path = e.path;
  fi.basename = e.name;
  fi.compressedSize = e.storedSize;
  fi.uncompressedSize = e.size;
}

Ogre::StringVectorPtr CDataArchive::list(bool, bool) const {
  Ogre::StringVectorPtr names(new Ogre::StringVector());
  for (const auto& kv : m_index) names->push_back(kv.first);
  return names;
}

Ogre::FileInfoListPtr CDataArchive::listFileInfo(bool, bool) const {
  Ogre::FileInfoListPtr infos(new Ogre::FileInfoList());
  for (const auto& kv : m_index) {
    Ogre::FileInfo fi;
    fillFileInfo(kv.second, fi);
    infos->push_back(fi);
  }
  return infos;
}

Ogre::StringVectorPtr CDataArchive::find(const Ogre::String& pattern, bool, bool) const {
  Ogre::StringVectorPtr names(new Ogre::StringVector());
  for (const auto& kv : m_index) {
    if (Ogre::StringUtil::match(kv.first, pattern, false)) names->push_back(kv.first);
  }
  return names;
}

bool CDataArchive::exists(const Ogre::String& name) const { return entry(name) != nullptr; }

time_t CDataArchive::getModifiedTime(const Ogre::String&) const {
  struct stat st;
  if (m_file < 0 || ::fstat(m_file, &st) != 0) return 0;
  return st.st_mtime;
}

Ogre::FileInfoListPtr CDataArchive::findFileInfo(const Ogre::String& pattern, bool, bool) const {
  // The base material goes first so that every other script can build on it.
  Ogre::FileInfoListPtr infos(new Ogre::FileInfoList());
  for (const auto& kv : m_index) {
    if (!Ogre::StringUtil::match(kv.first, pattern, false)) continue;
    Ogre::FileInfo fi;
    fillFileInfo(kv.second, fi);
    if (kv.first == kBaseMaterial) {
      infos->insert(infos->begin(), fi);
    } else {
      infos->push_back(fi);
    }
  }
  return infos;
}

// ---------------------------------------------------------------------------------
// CDataArchiveStream

CDataArchiveStream::CDataArchiveStream(const Ogre::String& name, std::uint32_t size, std::uint64_t filePos,
                                       std::uint32_t storedSize, const CDataArchive* archive)
    : Ogre::DataStream(name), m_filePos(filePos), m_unpackedSize(size), m_storedSize(storedSize), m_archive(archive) {
  mSize = size;
  m_buffer = bufferPool().acquire(size);
  if (!m_buffer) {
    printLog("\nERROR: Not enough memory for file %s", mName.c_str());
    mSize = 0;
    return;
  }
  ++g_openStreams;
  m_bytes = size;
  m_pos = 0;
  m_loaded = true;
  m_archive->streamOpened(this);
}

// Unpacks or reads the entry into `out` (at least its unpacked size). A fault is logged
// the first time only: a stream read again after a seek is unpacked again.
void CDataArchiveStream::fill(std::uint8_t* out) {
  const bool report = !m_reported;
  m_reported = true;
  const std::uint32_t size = m_unpackedSize;
  if (m_storedSize == size) {
    const size_t got = m_archive->readAt(m_filePos, out, size);
    if (got != size) {
      std::memset(out + got, 0, size - got);
      if (report) printLog("\nERROR: Data archive read error on file %s", mName.c_str());
    }
    return;
  }
  // The packed bytes are read where the file is mapped, copied out of it otherwise.
  const std::uint8_t* packed = m_archive->mapped(m_filePos, m_storedSize);
  std::uint8_t* copy = nullptr;
  size_t got = m_storedSize;
  if (!packed) {
    copy = bufferPool().acquire(m_storedSize);
    if (copy) got = m_archive->readAt(m_filePos, copy, m_storedSize);
    packed = copy;
  }
  if (!packed) {
    std::memset(out, 0, size);
    if (report) printLog("\nERROR: Not enough memory for file %s", mName.c_str());
  } else if (!unpack(packed, got, out, size) && report) {
    // A stream that ends before U bytes is as damaged as one zlib rejects.
    printLog("ERROR: Zlib decompress error on file %s", mName.c_str());
  }
  bufferPool().release(copy);
}

void CDataArchiveStream::fillBuffer() {
  if (m_filled || !m_buffer) return;
  fill(m_buffer);
  m_filled = true;
  m_archive->streamClosed(this);
  m_archive = nullptr;
}

void CDataArchiveStream::detach() {
  fillBuffer();
  if (m_archive) m_archive->streamClosed(this);
  m_archive = nullptr;
}

CDataArchiveStream::~CDataArchiveStream() { close(); }

int CDataArchiveStream::openCount() { return g_openStreams; }

size_t CDataArchiveStream::read(void* buf, size_t count) {
  size_t n = std::min(count, left());
  if (n == 0) return 0;
  // A reader that takes the whole entry at once gets it unpacked straight into its memory.
  if (!m_filled && m_pos == 0 && n == m_bytes) {
    fill(static_cast<std::uint8_t*>(buf));
    m_pos = n;
    return n;
  }
  fillBuffer();
  std::memcpy(buf, m_buffer + m_pos, n);
  m_pos += n;
  return n;
}

size_t CDataArchiveStream::readLine(char* buf, size_t maxCount, const Ogre::String& delim) {
  const bool dropCarriageReturn = delim.find('\n') != Ogre::String::npos;
  fillBuffer();
  size_t copied = 0;
  while (copied < maxCount && left() > 0) {
    char c = static_cast<char>(m_buffer[m_pos++]);
    if (delim.find(c) != Ogre::String::npos) {
      if (dropCarriageReturn && copied > 0 && buf[copied - 1] == '\r') --copied;
      break;
    }
    buf[copied++] = c;
  }
  buf[copied] = '\0';
  return copied;
}

size_t CDataArchiveStream::skipLine(const Ogre::String& delim) {
  fillBuffer();
  size_t passed = 0;
  while (left() > 0) {
    char c = static_cast<char>(m_buffer[m_pos++]);
    ++passed;
    if (delim.find(c) != Ogre::String::npos) break;
  }
  return passed;
}

void CDataArchiveStream::skip(long count) {
  // A step back never goes before the start.
  if (count < 0 && static_cast<size_t>(-count) > m_pos) {
    m_pos = 0;
  } else {
    m_pos += count;
  }
}

void CDataArchiveStream::seek(size_t pos) { m_pos = pos; }

size_t CDataArchiveStream::tell() const { return m_pos; }

bool CDataArchiveStream::eof() const { return m_pos >= m_bytes; }

void CDataArchiveStream::close() {
  if (!m_buffer) return;
  if (m_archive) m_archive->streamClosed(this);
  m_archive = nullptr;
  bufferPool().release(m_buffer);
  m_buffer = nullptr;
  m_bytes = 0;
  m_pos = 0;
  m_loaded = false;
  --g_openStreams;
}

// ---------------------------------------------------------------------------------
// CDataArchiveFactory

const Ogre::String& CDataArchiveFactory::getType() const { return kDataType; }

Ogre::Archive* CDataArchiveFactory::createInstance(const Ogre::String& name, bool) {
  return new CDataArchive(name, kDataType, m_logOpens);
}

void CDataArchiveFactory::destroyInstance(Ogre::Archive* archive) { delete archive; }
