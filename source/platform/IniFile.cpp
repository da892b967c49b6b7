/*
 * Reads and edits INI files as a list of lines, so comments, blank lines and unknown entries
 * survive a change. load fills the list through parse, get and set search it by section and key,
 * and save writes it back joined by the line ending found at load. The two profile functions load
 * the file afresh on each call, so nothing is cached between them.
 */
#include "platform/IniFile.h"

#include "platform/AtomicFile.h"

namespace platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trim(const std::string& s) {
  std::string::size_type b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Folds ASCII letters only, so matching does not depend on the locale.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::string::size_type i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// "[name]" lines: true and the trimmed name.
bool sectionName(const std::string& line, std::string& name) {
  // A missing bracket is tolerated: "[abc" names abc, and text after a closing bracket is ignored.
  std::string t = trim(line);
  if (t.empty() || t[0] != '[') return false;
  std::string::size_type close = t.find(']');
  name = trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  return true;
}

// "key=value" lines: true and the trimmed key and value.
bool keyValue(const std::string& line, std::string& key, std::string& value) {
  // Splits at the first equals sign, so "a=b=c" gives key a and value "b=c".
  std::string::size_type eq = line.find('=');
  if (eq == std::string::npos) return false;
  key = trim(line.substr(0, eq));
  value = trim(line.substr(eq + 1));
  return true;
}

}  // namespace

bool IniFile::load(const std::string& path, ReadFailure* failure) {
  m_lines.clear();
  m_eol = "\r\n";
  std::string bytes;
  ReadFailure why = ReadFailure::None;
  const bool read = readWholeFile(path, bytes, kMaxFileBytes, &why);
  if (failure) *failure = why;
  // A missing file counts as an empty one, which lets a first write create it. Other failures
  // return false, so that a file which could not be read is not replaced by a nearly empty one.
  if (!read) return why == ReadFailure::Missing;
  parse(bytes);
  return true;
}

void IniFile::parse(const std::string& text) {
  m_lines.clear();
  m_eol = "\r\n";
  std::string::size_type firstLf = text.find('\n');
  // The first line break decides the ending for the whole file on saving; text without one keeps
  // "\r\n".
  if (firstLf != std::string::npos && (firstLf == 0 || text[firstLf - 1] != '\r')) m_eol = "\n";
  std::string::size_type pos = 0;
  while (pos < text.size()) {
    std::string::size_type lf = text.find('\n', pos);
    std::string::size_type end = lf == std::string::npos ? text.size() : lf;
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    m_lines.push_back(line);
    // A final line break adds no extra empty line: "a\n" gives one line.
    pos = lf == std::string::npos ? text.size() : lf + 1;
  }
}

std::string IniFile::text() const {
  std::string out;
  for (const std::string& line : m_lines) {
    out += line;
    out += m_eol;
  }
  return out;
}

bool IniFile::save(const std::string& path, std::string* error) const { return replaceFile(path, text(), error); }

bool IniFile::get(const std::string& section, const std::string& key, std::string& value) const {
  bool inSection = false, sectionSeen = false;
  for (const std::string& line : m_lines) {
    std::string name, k, v;
    if (sectionName(line, name)) {
      // A later section of the same name is not searched, even when the key was not found in the
      // first.
      if (inSection) return false;  // only the first section of that name counts
      inSection = !sectionSeen && sameName(name, section);
      sectionSeen = sectionSeen || inSection;
      continue;
    }
    if (inSection && keyValue(line, k, v) && sameName(k, key)) {
      // One pair of matching outer quotes is removed; the size test keeps a lone quote as it is.
      if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
      value = v;
      return true;
    }
  }
  return false;
}

// Replaces the first matching key in the first section of that name, or adds whatever is missing.
void IniFile::set(const std::string& section, const std::string& key, const std::string& value) {
  const std::string entry = key + "=" + value;
  std::size_t i = 0;
  for (; i < m_lines.size(); ++i) {
    std::string name;
    if (sectionName(m_lines[i], name) && sameName(name, section)) break;
  }
  if (i == m_lines.size()) {
    m_lines.push_back("[" + section + "]");
    m_lines.push_back(entry);
    return;
  }
  // A new entry goes after this line, so blank lines before the next section stay there. With the
  // header at 0, "a=1" at 1, a blank at 2 and "[next]" at 3, it is inserted at 2.
  std::size_t lastFilled = i;  // the header, or the section's last non-blank line
  for (std::size_t j = i + 1; j < m_lines.size(); ++j) {
    std::string name, k, v;
    if (sectionName(m_lines[j], name)) break;
    if (keyValue(m_lines[j], k, v) && sameName(k, key)) {
      m_lines[j] = entry;
      return;
    }
    if (!trim(m_lines[j]).empty()) lastFilled = j;
  }
  m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(lastFilled + 1), entry);
}

std::string getProfileString(const std::string& section, const std::string& key, const std::string& defaultValue,
                             std::size_t bufferSize, const std::string& path) {
  // Also keeps bufferSize - 1 below from wrapping round.
  if (bufferSize == 0) return std::string();
  IniFile ini;
  std::string value;
  if (!ini.load(path) || !ini.get(section, key, value)) value = defaultValue;
  // The size counts a terminating null, so 4 cuts "abcdef" to "abc". The default value is cut in
  // the same way.
  if (value.size() > bufferSize - 1) value.resize(bufferSize - 1);
  return value;
}

bool writeProfileString(const std::string& section, const std::string& key, const std::string& value,
                        const std::string& path, std::string* error) {
  IniFile ini;
  // Stops before the save, so the existing file stays untouched when it cannot be read.
  if (!ini.load(path)) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  ini.set(section, key, value);
  return ini.save(path, error);
}

}  // namespace platform
