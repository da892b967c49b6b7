// A small reader and writer of ".ini" profile files: "[section]" lines and
// "key=value" lines. It behaves like the desktop's private-profile functions that
// the options file was made for: section and key names match regardless of ASCII
// case, white space around names and values is dropped, one pair of matching quotes
// around a value is removed, and writing a key changes only that key's line (or adds
// it at the end of its section, or adds the section at the end of the file) while
// every other line, comment and section stays as it was.
#pragma once

#include "platform/AtomicFile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

class IniFile {
 public:
  // A profile file of options is a few hundred bytes; a megabyte leaves room for any
  // hand-made one, and a larger file (damaged, or made to take the game's memory) is
  // refused whole.
  static constexpr std::size_t kMaxFileBytes = 1u << 20;

  // Reads the file. A missing file gives an empty document and true; a file that
  // exists but cannot be read, or is larger than kMaxFileBytes (logged), gives an
  // empty document and false; `failure` (when given) tells why.
  bool load(const std::string& path, ReadFailure* failure = nullptr);
  void parse(const std::string& text);

  // The document as text. Lines keep the line ending the file used (a new file uses
  // CR LF, as the desktop's writer does).
  std::string text() const;
  // Writes the document over `path` through a temporary file (see replaceFile).
  bool save(const std::string& path, std::string* error = nullptr) const;

  // The value of the first `key` in the first section named `section`.
  bool get(const std::string& section, const std::string& key, std::string& value) const;
  void set(const std::string& section, const std::string& key, const std::string& value);

 private:
  std::vector<std::string> m_lines;
  std::string m_eol = "\r\n";
};

// The private-profile style calls. The reader gives at most bufferSize - 1 bytes of
// the value (the default when the file, section or key is missing).
std::string getProfileString(const std::string& section, const std::string& key, const std::string& defaultValue,
                             std::size_t bufferSize, const std::string& path);
// Writes one key; false (with `error` set) when the file cannot be read or written.
bool writeProfileString(const std::string& section, const std::string& key, const std::string& value,
                        const std::string& path, std::string* error = nullptr);

}  // namespace platform
