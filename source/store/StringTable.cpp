#include "store/StringTable.h"

#include "base/Log.h"
#include "platform/AtomicFile.h"

#include <cstdio>

const char* const CStringTable::kFontDefFile = "texts/font.fontdef";

namespace {

// A backslash followed by 'n' becomes one line break. A line break can never start a new
// pair, so one pass from the left does what replacing the first pair again and again does.
CStringTable::Text withLineBreaks(const CStringTable::Text& text) {
  CStringTable::Text out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'n') {
      out.push_back(u'\n');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

// The font renders characters by their code, so a pair of surrogates counts as the one
// character it encodes; a lone surrogate is no character and is left out.
void CStringTable::collect(const Text& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      m_codePoints.insert(0x10000u + ((static_cast<std::uint32_t>(c) - 0xD800u) << 10) +
                          (static_cast<std::uint32_t>(text[i + 1]) - 0xDC00u));
      ++i;
    } else if (!isHighSurrogate(c) && !isLowSurrogate(c)) {
      m_codePoints.insert(c);
    }
  }
}

void CStringTable::addString(const std::string& key, const Text& text) {
  Text stored = withLineBreaks(text);
  if (collecting) collect(stored);
  m_texts.emplace(key, std::move(stored));
}

const CStringTable::Text* CStringTable::find(const std::string& key) const {
  auto it = m_texts.find(key);
  return it == m_texts.end() ? nullptr : &it->second;
}

bool CStringTable::firstMiss(const std::string& key) const {
  std::lock_guard<std::mutex> lock(m_missLock);
  return m_missed.insert(key).second;
}

CStringTable::Text CStringTable::getString(const std::string& key) const {
  if (const Text* text = find(key)) return *text;
  if (firstMiss(key)) printLog("\nWARNING: string %s not found", key.c_str());
  return u"string not found!";
}

CStringTable::Text CStringTable::getString(int number) const {
  char key[16];
  std::snprintf(key, sizeof key, "%05d", number);
  if (const Text* text = find(key)) return *text;
  if (firstMiss(key)) printLog("\nWARNING: string %d not found", number);
  return u"string not found!";
}

std::string CStringTable::fontDefText() const {
  char line[64];
  std::snprintf(line, sizeof line, "\n//Auto-generated fontdef file for %d code points\n\n",
                static_cast<int>(m_codePoints.size()));
  std::string text = line;
  text += "font 00_font_01\n{\n";
  text += "type\ttruetype\n";
  text += "source\tgeorgia.ttf\n";
  text += "size\t16\n";
  text += "resolution\t96\n";
  text += "code_points\t";
  for (std::uint32_t code : m_codePoints) {
    std::snprintf(line, sizeof line, "%u-%u ", static_cast<unsigned>(code), static_cast<unsigned>(code));
    text += line;
  }
  text += "\n}";
  return text;
}

bool CStringTable::writeFontDef() const {
  if (!collecting) return false;
  std::string error;
  if (!platform::replaceFile(kFontDefFile, fontDefText(), &error)) {
    printLog("\nERROR: Can't write the font definition [%s]: %s", kFontDefFile, error.c_str());
    return false;
  }
  return true;
}
