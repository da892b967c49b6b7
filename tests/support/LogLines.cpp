/*
 * The lines a log sends to messageLogged() are stored with their levels under the mutex, and each
 * reader copies, joins or counts them under that same mutex, so a caller never holds a reference
 * into the shared vector. listen() and stop() only change the registration with a log and leave
 * the stored lines alone. Lines are dropped in takeEntries() alone, which clear() and take() go
 * through.
 */
#include "LogLines.h"

#include <OgreException.h>
#include <OgreLogManager.h>

namespace kt {

void LogLines::listen(Ogre::Log* log) {
  // Ends an earlier registration first: only one log name is remembered, so stop() could not undo
  // an older one later.
  stop();
  if (!log) {
    if (!Ogre::LogManager::getSingletonPtr()) new Ogre::LogManager();
    Ogre::LogManager& lm = Ogre::LogManager::getSingleton();
    log = lm.getDefaultLog() ? lm.getDefaultLog() : lm.createLog("tests.log", true, false, true);
  }
  log->addListener(this);
  // The name is kept, not the pointer, so stop() looks the log up again and does not follow a
  // pointer to a log that is gone.
  m_logName = log->getName();
  m_listening = true;
}

void LogLines::stop() {
  if (!m_listening) return;
  m_listening = false;
  // A log that has been destroyed since took its listeners with it.
  Ogre::LogManager* lm = Ogre::LogManager::getSingletonPtr();
  if (!lm) return;
  try {
    lm->getLog(m_logName)->removeListener(this);
  } catch (const Ogre::Exception&) {
  }
}

void LogLines::messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&,
                             bool&) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_lines.push_back(Line{message, level});
}

std::vector<std::string> LogLines::lines() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<std::string> out;
  out.reserve(m_lines.size());
  for (const Line& l : m_lines) out.push_back(l.text);
  return out;
}

std::vector<LogLines::Line> LogLines::entries() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_lines;
}

std::size_t LogLines::size() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_lines.size();
}

std::string LogLines::text(const std::string& separator) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::size_t size = 0;
  for (const Line& l : m_lines) size += l.text.size() + separator.size();
  std::string out;
  out.reserve(size);
  for (const Line& l : m_lines) out.append(l.text).append(separator);
  return out;
}

std::size_t LogLines::appendText(std::string& out, std::size_t from) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (std::size_t i = from; i < m_lines.size(); ++i) out.append(m_lines[i].text).push_back('\n');
  return m_lines.size();
}

bool LogLines::has(const std::string& line) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (const Line& l : m_lines)
    if (l.text == line) return true;
  return false;
}

bool LogLines::contains(const std::string& part) const { return count(part) > 0; }

int LogLines::count(const std::string& part) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  int n = 0;
  // A line adds one however often it holds `part`; an empty `part` matches each line.
  for (const Line& l : m_lines) n += l.text.find(part) != std::string::npos;
  return n;
}

std::vector<std::string> LogLines::with(const std::string& prefix) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<std::string> out;
  // On a line shorter than the prefix, compare() looks at what is there and reports a difference,
  // so such a line is skipped.
  for (const Line& l : m_lines)
    if (l.text.compare(0, prefix.size(), prefix) == 0) out.push_back(l.text);
  return out;
}

void LogLines::clear() { takeEntries(); }

std::string LogLines::take(const std::string& separator) {
  std::string out;
  for (const Line& l : takeEntries()) out.append(l.text).append(separator);
  return out;
}

std::vector<LogLines::Line> LogLines::takeEntries() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<Line> out;
  // The swap happens under one lock, so a line logged meanwhile is either in this result or left
  // for the next call.
  out.swap(m_lines);
  return out;
}

}  // namespace kt
