// Localised texts of the scenes, looked up by number.
#pragma once

#include <map>
#include <set>
#include <string>

class CStringTable {
 public:
  using Text = std::u16string;
  void addString(const std::string& key, const Text& text);
  Text getString(const std::string& key) const;
  Text getString(int number) const;
  void writeFontDef();

  bool collecting = false;

 private:
  std::map<std::string, Text> m_texts;
  std::set<char16_t> m_codePoints;
};
