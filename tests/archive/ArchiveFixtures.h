// Builds "Data" archive files byte by byte from the format's own description, and
// catches the engine log, for the archive tests.
#pragma once

#include "LogLines.h"

#include <cstdint>
#include <string>
#include <vector>

namespace at {

struct Item {
  enum Store { Raw, RawSizeZero, Packed };
  std::string name;
  std::string bytes;
  Store store = Raw;
  std::string path = "Data\\Misc";
};

// The whole archive file: header, count, reserved word, directory, data area (each
// entry's stored bytes followed by 4 unread bytes).
std::string buildArchive(const std::vector<Item>& items);

// Byte offsets of the fields of directory entry k in an archive that buildArchive made.
struct EntryFields {
  size_t unpacked, stored, nameLength, pathLength;
};
EntryFields entryFields(const std::string& archive, int k);
size_t dataStart(const std::string& archive);

void putWord(std::string& bytes, size_t at, std::uint32_t value);
std::string zlibPack(const std::string& bytes);

// Everything written to the engine log while it lives.
class LogCatcher : public kt::LogLines {
 public:
  LogCatcher();
  ~LogCatcher() override;

 private:
  bool m_ownsManager = false;
};

}  // namespace at
