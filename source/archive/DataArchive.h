// The archive type "Data": one file that holds a directory of named entries followed
// by their bytes, each stored as is or packed with zlib.
//
// Layout (integers 32-bit unsigned little-endian): a 10-byte header, the entry count,
// a reserved word, then per entry: unpacked size U, stored size S (0 = stored as is,
// S taken as U), two reserved words, name length and name bytes, path length and path
// bytes. The entries' stored bytes follow the directory in directory order, each
// followed by 4 bytes that are not read. An entry with S == U is stored as is, any
// other is a zlib stream that unpacks to U bytes.
#pragma once

#include <OgreArchive.h>
#include <OgreArchiveFactory.h>
#include <OgreDataStream.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CDataArchiveStream;

struct CDataArchiveEntry {
  std::string name;              // lower case
  std::string path;              // lower case
  std::uint32_t size = 0;        // unpacked size U
  std::uint32_t storedSize = 0;  // S, U when the directory says 0
  std::uint64_t offset = 0;      // from the start of the data area
  std::uint32_t reserved1 = 0;
  std::uint32_t reserved2 = 0;

  bool packed() const { return storedSize != size; }
};

class CDataArchive : public Ogre::Archive {
 public:
  // logOpens: every entry opened is appended to "load.log" in the working folder.
  CDataArchive(const Ogre::String& name, const Ogre::String& type, bool logOpens = false);
  ~CDataArchive() override;

  bool isCaseSensitive() const override { return false; }
  void load() override;
  void unload() override;
  Ogre::DataStreamPtr open(const Ogre::String& name, bool readOnly = true) const override;
  Ogre::StringVectorPtr list(bool recursive = true, bool dirs = false) const override;
  Ogre::FileInfoListPtr listFileInfo(bool recursive = true, bool dirs = false) const override;
  Ogre::StringVectorPtr find(const Ogre::String& pattern, bool recursive = true, bool dirs = false) const override;
  bool exists(const Ogre::String& name) const override;
  time_t getModifiedTime(const Ogre::String& name) const override;
  Ogre::FileInfoListPtr findFileInfo(const Ogre::String& pattern, bool recursive = true,
                                     bool dirs = false) const override;

  // Reads up to n bytes at absolute file position pos; returns the number read.
  size_t readAt(std::uint64_t pos, void* buffer, size_t n) const;
  // The n bytes at absolute file position pos where the file is mapped whole and holds
  // them all; null otherwise.
  const std::uint8_t* mapped(std::uint64_t pos, size_t n) const;

  bool loaded() const { return m_loaded; }
  std::uint64_t dataStart() const { return m_dataStart; }
  const CDataArchiveEntry* entry(const Ogre::String& name) const;

  // The streams of this archive that are open and not yet unpacked: an unload unpacks them
  // first, so that they outlive the archive.
  void streamOpened(CDataArchiveStream* stream) const;
  void streamClosed(CDataArchiveStream* stream) const;

 private:
  // Reads at the archive's read position and advances it by the bytes read.
  size_t readNext(void* buffer, size_t n);
  bool readWord(std::uint32_t& value);
  void fillFileInfo(const CDataArchiveEntry& e, Ogre::FileInfo& fi) const;

  bool m_logOpens = false;
  bool m_loaded = false;
  std::uint32_t m_entryCount = 0;
  std::uint32_t m_reserved = 0;
  std::unordered_map<std::string, CDataArchiveEntry> m_index;
  std::uint64_t m_dataStart = 0;
  int m_file = -1;
  const std::uint8_t* m_map = nullptr;  // the whole file, read-only, while loaded
  std::uint64_t m_readPos = 0;
  std::uint64_t m_fileSize = 0;
  mutable std::vector<CDataArchiveStream*> m_streams;
};

// One opened entry, held whole in a buffer from the buffer pool until it is closed. The
// entry is unpacked at its first read: a read of the whole entry from its start unpacks it
// straight into the reader's memory, any other read into the stream's buffer.
class CDataArchiveStream : public Ogre::DataStream {
 public:
  CDataArchiveStream(const Ogre::String& name, std::uint32_t size, std::uint64_t filePos, std::uint32_t storedSize,
                     const CDataArchive* archive);
  ~CDataArchiveStream() override;

  size_t read(void* buf, size_t count) override;
  size_t readLine(char* buf, size_t maxCount, const Ogre::String& delim = "\n") override;
  size_t skipLine(const Ogre::String& delim = "\n") override;
  void skip(long count) override;
  void seek(size_t pos) override;
  size_t tell() const override;
  bool eof() const override;
  void close() override;

  // Entries whose buffers are held by open streams, over all "Data" archives.
  static int openCount();
  // Its archive is being unloaded: the entry is unpacked now, and the archive is not
  // looked at again.
  void detach();

 private:
  size_t left() const { return m_pos < m_bytes ? m_bytes - m_pos : 0; }
  void fill(std::uint8_t* out);
  void fillBuffer();  // unpacks into the buffer, once; the archive is let go then

  std::uint64_t m_filePos;
  std::uint32_t m_unpackedSize;
  std::uint32_t m_storedSize;
  const CDataArchive* m_archive;
  std::uint8_t* m_buffer = nullptr;
  size_t m_pos = 0;
  size_t m_bytes = 0;  // the end of the data: buffer + m_bytes
  bool m_loaded = false;
  bool m_filled = false;    // the buffer holds the entry
  bool m_reported = false;  // a fault in the entry has been logged
};

class CDataArchiveFactory : public Ogre::ArchiveFactory {
 public:
  // logOpens: the archives it makes list the entries they open in "load.log".
  explicit CDataArchiveFactory(bool logOpens = false) : m_logOpens(logOpens) {}
  ~CDataArchiveFactory() override = default;
  const Ogre::String& getType() const override;
  using Ogre::ArchiveFactory::createInstance;
  Ogre::Archive* createInstance(const Ogre::String& name, bool readOnly) override;
  void destroyInstance(Ogre::Archive* archive) override;

 private:
  bool m_logOpens;
};
