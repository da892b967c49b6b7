/*
 * Sends formatted messages to the console and the Ogre log, and gathers the script trace in memory
 * until a dump writes it to disk. One flag switches the console, another the trace. Entering a
 * function writes a line at the current depth and then deepens it; leaving takes that level back,
 * so the two calls must pair up.
 */
#include "base/Log.h"

#include "platform/Platform.h"

#include <OgreLogManager.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace {

bool g_console = false;

const char kIndent[] = "| | | | | | | | | | | | | | | | | | | | | | | | | | | | | | | | | | ";

struct TraceState {
  int depth = 0;
  std::string text;
  std::string lastHeader;
  bool headerSeen = false;
  std::time_t lastSecond = static_cast<std::time_t>(-1);
};

TraceState& trace() {
  static TraceState t;
  return t;
}

}  // namespace

bool g_traceOn = false;
int g_traceFileCounter = 0;

void setLogConsole(bool on) { g_console = on; }
bool logConsole() { return g_console; }

void logFileOutput(const char* text) {
  // Without a log manager, as before Ogre is started, the text is dropped here.
  if (Ogre::LogManager* lm = Ogre::LogManager::getSingletonPtr()) {
    lm->logMessage(std::string("Kro-> ") + text, Ogre::LML_NORMAL);
  }
}

void logOutput(const char* text) {
  if (g_console) platform::consoleWrite(text);
  logFileOutput(text);
}

void printLog(const char* format, ...) {
  char buffer[4096];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  buffer[sizeof buffer - 1] = '\0';
  logOutput(buffer);
}

void traceEnter(int line, const char* header, const char* signature, const char* params) {
  if (!g_traceOn) return;
  char buffer[1024];
  std::snprintf(buffer, sizeof buffer, " L(%04d): %s%s", line, signature, params);
  traceWrite(header, trace().depth, buffer);
  ++trace().depth;
}

void traceLeave() {
  if (!g_traceOn) return;
  --trace().depth;
}

void traceWrite(const char* header, int depth, const char* text) {
  if (!g_traceOn) return;
  TraceState& t = trace();
  if (!t.headerSeen || t.lastHeader.find(header) == std::string::npos) {
    t.text += header;
    t.text += "\n";
  }
  t.lastHeader = header;
  t.headerSeen = true;

  std::time_t now = std::time(nullptr);
  char stamp[32];
  // The time is printed when the second changes; further lines within it get 15 blanks, the length
  // of a stamp (8 + 1 + 6), so the columns stay aligned.
  if (now == t.lastSecond) {
    std::snprintf(stamp, sizeof stamp, "%15s", "");
  } else {
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d.%H%M%S", &local);
  }
  t.lastSecond = now;

  char line[256];
  // Two characters a level: depth 3 prints "| | | ". A negative depth must become 0, since printf
  // ignores a negative precision and would print all of kIndent.
  int width = depth > 0 ? 2 * depth : 0;
  if (width > 120) width = 120;
  std::snprintf(line, sizeof line, "%s %*.*s> (%d)", stamp, width, width, kIndent, depth);
  t.text += line;
  t.text += text;
  t.text += "\n";
}

void traceDump() {
  if (!g_traceOn) return;
  char name[32];
  std::snprintf(name, sizeof name, "trace_%02d.txt", g_traceFileCounter);
  if (std::FILE* f = std::fopen(name, "wb")) {
    std::fwrite(trace().text.data(), 1, trace().text.size(), f);
    std::fclose(f);
  }
  // Depth and last header stay, so functions still open keep their indentation in the next dump.
  trace().text.clear();
}

const std::string& traceText() { return trace().text; }

void traceReset() { trace() = TraceState{}; }
