// The log function every part of the engine reports through, and the script trace.
#pragma once

#include <string>

// Formats like printf (at most 4095 characters; a longer text is cut) and writes the text
// to the console (under -log), to the engine log with the prefix "Kro-> " and to the
// debugger output (none on this platform).
void printLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logOutput(const char* text);
// The text to the engine log only, with the same prefix: never to the console, even under -log.
void logFileOutput(const char* text);

// Whether the console output is on (set from -log at start-up).
void setLogConsole(bool on);
bool logConsole();

// Script trace. Every compiled script function calls traceEnter on entry and
// traceLeave on every way out (TraceGuard does both).
extern bool g_traceOn;
extern int g_traceFileCounter;

void traceEnter(int line, const char* header, const char* signature, const char* params);
void traceLeave();
void traceWrite(const char* header, int depth, const char* text);
void traceDump();

// For tests: the text recorded since the last dump, and a reset of the trace state.
const std::string& traceText();
void traceReset();

struct TraceGuard {
  TraceGuard(int line, const char* header, const char* signature, const char* params = "()") {
    traceEnter(line, header, signature, params);
  }
  ~TraceGuard() { traceLeave(); }
  TraceGuard(const TraceGuard&) = delete;
  TraceGuard& operator=(const TraceGuard&) = delete;
};
