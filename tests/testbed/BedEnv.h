// Values a test of the bed takes from its ctest entry's environment: one program of the bed
// serves every entry of its folder, each entry running its suites with values of its own.
#pragma once

#include <chrono>
#include <cstdlib>

namespace tb {

// The whole number `name` holds, or `fallback` when it is not set or holds no number.
inline int envInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return *end == '\0' ? static_cast<int>(value) : fallback;
}

// The entry's ctest limit in this build (KRO_TEST_TIMEOUT_SECONDS), for the waits that must end
// before it; 300 s, ctest's default limit here, when the entry names none.
inline std::chrono::seconds testTimeout() { return std::chrono::seconds(envInt("KRO_TEST_TIMEOUT_SECONDS", 300)); }

}  // namespace tb
