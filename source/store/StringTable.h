// Localised texts of the scenes, looked up by number, and the font definition that the
// table writes from the characters of its texts when the data brings none.
#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

class CStringTable {
 public:
  using Text = std::u16string;

  // The file written by writeFontDef, relative to the working folder.
  static const char* const kFontDefFile;

  // Stores a text under a key: every backslash followed by 'n' becomes a line break; the
  // first text added under a key stays. While collecting, the text's characters are
  // gathered for the font definition (also those of a text that is not kept).
  void addString(const std::string& key, const Text& text);
  // The text of the key, or "string not found!"; the first look-up of each missing key logs
  // "WARNING: string %s not found" with the key.
  Text getString(const std::string& key) const;
  // The text of the key formatted "%05d"; a missing one logs "WARNING: string %d not found"
  // with the number, once per number.
  Text getString(int number) const;

  // Writes kFontDefFile over the collected characters; only while collecting. Returns
  // whether the file was written.
  bool writeFontDef() const;
  // The font definition's text for the characters collected so far.
  std::string fontDefText() const;

  // The characters collected so far, in ascending order of their code.
  const std::set<std::uint32_t>& codePoints() const { return m_codePoints; }

  bool collecting = false;

 private:
  void collect(const Text& text);
  // The stored text of the key, or null.
  const Text* find(const std::string& key) const;
  // Whether a missing key is met for the first time (it is then remembered).
  bool firstMiss(const std::string& key) const;

  std::unordered_map<std::string, Text> m_texts;
  std::set<std::uint32_t> m_codePoints;
  // The missing keys already logged; the scripts look texts up every frame, the log names
  // each missing one once.
  mutable std::mutex m_missLock;
  mutable std::unordered_set<std::string> m_missed;
};

// The game's string table.
extern CStringTable g_strings;
