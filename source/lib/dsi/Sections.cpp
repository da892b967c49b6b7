// The sections without geometry: string table, script aliases, includes, externals.
#include "store/StringTable.h"
#include "base/Log.h"
#include "dsi/LoaderLog.h"
#include "dsi/ValueReaders.h"
#include "dsi/dotSceneLoader.h"
#include "lib/dsi/ObjectBinding.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace dsi {

namespace {

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::u16string decodeUtf8(const char* text) {
  std::u16string out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    unsigned c = *p;
    unsigned code = 0xFFFD;
    int extra = 0;
    // The lead byte gives the top bits and the number of continuation bytes, each adding six bits:
    // E2 82 AC starts with 2, expects two more and ends as 0x20AC.
    if (c < 0x80) {
      code = c;
    } else if ((c & 0xE0) == 0xC0) {
      code = c & 0x1F, extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      code = c & 0x0F, extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      code = c & 0x07, extra = 3;
    } else {
      // A stray continuation byte or a lead byte from F8 up costs one byte and yields one
      // replacement character.
      ++p;
      out.push_back(u'\uFFFD');
      continue;
    }
    ++p;
    bool ok = true;
    for (int i = 0; i < extra; ++i) {
      // The terminating zero fails this test too, so a sequence cut short never reads past the
      // end. The offending byte is not consumed: C3 41 gives U+FFFD and then 'A'.
      if ((*p & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      code = (code << 6) | (*p & 0x3F);
      ++p;
    }
    // Indexed by the number of continuation bytes, this rejects overlong forms: C0 80 decodes to
    // 0, below the 0x80 that two bytes must reach. Surrogate values and those above 0x10FFFF are
    // replaced as well.
    static const unsigned kMinimum[4] = {0, 0x80, 0x800, 0x10000};
    if (!ok || code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    // Values beyond 16 bits become a surrogate pair: 0x1F600 leaves 0xF600, which splits into D83D
    // and DE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
  }
  return out;
}

// The first child of that element name with a "data" attribute.
const char* textFor(pugi::xml_node str, const char* language, const char** usedLanguage = nullptr) {
  for (pugi::xml_node child = firstElement(str); child; child = nextElement(child)) {
    // A null language accepts a child of any name, which serves as the last resort of
    // parseStringsTable.
    if (language && std::strcmp(child.name(), language) != 0) continue;
    // A matching child without "data" does not end the search, while an empty "data" counts as
    // found. The returned pointers belong to the document and are valid only as long as it is.
    if (const char* data = attributeText(child, "data")) {
      if (usedLanguage) *usedLanguage = child.name();
      return data;
    }
  }
  return nullptr;
}

// The same file whatever the case, separators or a leading "./".
std::string sameFileKey(std::string name) {
  // Backslashes are turned before the prefix is stripped, so ".\Maps\A.scene" also becomes
  // "maps/a.scene". The cast keeps bytes above 0x7F from reaching tolower as negative values.
  for (char& c : name) c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  while (name.compare(0, 2, "./") == 0) name.erase(0, 2);
  return name;
}

}  // namespace

// Each string takes its text from lang, then lang2, then the first child of any language that has
// one. Falling back is logged; a string without text anywhere is logged and not added, and one
// without an id is passed over silently.
void dotSceneLoaderImpl020::parseStringsTable(pugi::xml_node element) {
  const char* lang = attributeText(element, "lang");
  if (!lang) printLog("\nWARNING: No language assigned in string table");
  const char* lang2 = attributeText(element, "lang2");
  if (lang2 && !*lang2) lang2 = nullptr;
  for (pugi::xml_node str : element.children("str")) {
    const char* id = attributeText(str, "id");
    if (!id) continue;
    const char* text = lang ? textFor(str, lang) : nullptr;
    if (!text && lang2) {
      text = textFor(str, lang2);
      if (text)
        printLog("\nWARNING: Can't find string '%s' for language '%s' (use '%s' language).", id, lang ? lang : "",
                 lang2);
    }
    if (!text) {
      const char* used = nullptr;
      text = textFor(str, nullptr, &used);
      if (text)
        printLog("\nWARNING: Can't find string '%s' for language '%s' (use '%s' language).", id, lang ? lang : "",
                 used);
    }
    if (!text) {
      printLog("\nERROR: Can't find string '%s' in any languages.", id);
      continue;
    }
    g_strings.addString(id, decodeUtf8(text));
  }
}

void dotSceneLoaderImpl020::parseScriptAliases(pugi::xml_node element) {
  for (pugi::xml_node alias : element.children("alias")) {
    const char* pattern = attributeText(alias, "pattern");
    const char* script = attributeText(alias, "script");
    if (pattern && script) addScriptAlias(pattern, script);
  }
}

// Loads each included file in place, before the next element is looked at. A refused include is
// logged and skipped, and its siblings are still handled.
void dotSceneLoaderImpl020::parseIncludes(pugi::xml_node element) {
  for (pugi::xml_node child = firstElement(element); child; child = nextElement(child)) {
    if (std::strcmp(child.name(), "include") != 0) {
      logWarning(std::string("Unknown XMLNode of type '") + child.name() +
                 "' encountered while reading 'includes', will skip this node...");
      continue;
    }
    const char* attribute = attributeText(child, "name");
    if (!attribute) continue;
    const std::string name(attribute);
    if (!isContainedSceneName(name)) {
      logError("include '" + name + "' refused: scene files are read from the working folder and the resource "
               "locations only");
      continue;
    }
    // The entries of mOpenFiles must be in this same form, which openFileKey provides, or a cycle
    // spelled with other case or separators would go unnoticed.
    const std::string key = sameFileKey(name);
    if (std::find(mOpenFiles.begin(), mOpenFiles.end(), key) != mOpenFiles.end()) {
      logError("include '" + name + "' refused: that file is already being read (the includes form a cycle)");
      continue;
    }
    // Files that include each other many times over (each file the next one twice, say)
    // would be read without end: one load reads so many included files and no more.
    if (mIncludedLoads >= kMaxIncludedLoads) {
      // The flag keeps this error to a single report, however many includes are skipped
      // afterwards.
      if (!mIncludesStopped)
        logError("include '" + name + "' skipped: the load of '" + mOutermostFile + "' has read " +
                 std::to_string(kMaxIncludedLoads) + " included files, the most it reads; no further include is read");
      mIncludesStopped = true;
      continue;
    }
    // Counted before the file is opened, so nested includes see the raised count and a file that
    // cannot be read uses up its share too.
    ++mIncludedLoads;
    // The document stays owned here until the nested load returns; load gets a bare pointer.
    std::unique_ptr<sceneDocument> document = openSceneDocument(name, mGroupName);
    notifyListeners("loading '", name);
    // The nested load leaves its own name as the current scene-file name.
    load(document.get(), mSceneManager, mRenderWindow, mGroupName);
  }
}

// Items are accepted without being read; other elements only draw a warning.
void dotSceneLoaderImpl020::parseExternals(pugi::xml_node element) {
  for (pugi::xml_node child = firstElement(element); child; child = nextElement(child)) {
    if (std::strcmp(child.name(), "item") != 0)
      logWarning(std::string("Unknown XMLNode of type '") + child.name() +
                 "' encountered while reading 'external'->'item', will skip this node...");
  }
}

std::string openFileKey(const std::string& name) { return sameFileKey(name); }

}  // namespace dsi
