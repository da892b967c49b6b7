/*
 * Looks up UTF-16 texts by string key and, while collecting is on, gathers the characters they
 * use.
 */
#include "app/StringTable.h"

#include <cstdio>

void CStringTable::addString(const std::string& key, const Text& text) {
  m_texts[key] = text;
  if (collecting) m_codePoints.insert(text.begin(), text.end());
}

CStringTable::Text CStringTable::getString(const std::string& key) const {
  auto it = m_texts.find(key);
  if (it != m_texts.end()) return it->second;
  return u"string not found!";
}

CStringTable::Text CStringTable::getString(int number) const {
  char key[16];
  // Pads the number with zeros to five digits: 42 looks up "00042".
  std::snprintf(key, sizeof key, "%05d", number);
  return getString(key);
}

void CStringTable::writeFontDef() {}
