// The engine log's lines as a test sees them. Ogre's work-queue threads log too, and this
// Ogre build takes no lock around its listeners: every access takes the recorder's lock.
#pragma once

#include <OgreLog.h>

#include <mutex>
#include <string>
#include <vector>

namespace kt {

class LogLines : public Ogre::LogListener {
 public:
  struct Line {
    std::string text;
    Ogre::LogMessageLevel level;
  };

  // Records nothing until listen(), or until it is added to a log as its listener.
  LogLines() = default;
  ~LogLines() override { stop(); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  // Listens to `log`, or to the log manager's default log when null (creating a log manager
  // and a default log "tests.log" that writes no file when there is none).
  void listen(Ogre::Log* log = nullptr);
  // Stops what listen() started; the lines recorded stay.
  void stop();

  void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&,
                     bool&) override;

  // The lines in their order, with or without their levels.
  std::vector<std::string> lines() const;
  std::vector<Line> entries() const;
  std::size_t size() const;
  // Every line followed by `separator`.
  std::string text(const std::string& separator = "\n") const;
  // The lines from line `from` on (none when there are fewer), each followed by "\n",
  // appended to `out`; returns the number of lines recorded, where the next call goes on.
  std::size_t appendText(std::string& out, std::size_t from) const;
  // Lines equal to `line`; lines that contain `part`; lines that begin with `prefix`.
  bool has(const std::string& line) const;
  bool contains(const std::string& part) const;
  int count(const std::string& part) const;
  std::vector<std::string> with(const std::string& prefix) const;
  void clear();
  // text(separator), or entries(), and the lines forgotten, in one step.
  std::string take(const std::string& separator = "\n");
  std::vector<Line> takeEntries();

 private:
  mutable std::mutex m_mutex;
  std::vector<Line> m_lines;
  std::string m_logName;
  bool m_listening = false;
};

}  // namespace kt
