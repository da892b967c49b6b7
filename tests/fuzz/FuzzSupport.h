// Shared pieces of the fuzz targets: a scratch folder of the process, a quiet engine
// log, an engine root without render system, and file writing.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <string>

namespace Ogre {
class Root;
}

namespace fz {

// A fresh folder for this process under /tmp, removed at exit.
const std::string& scratch();
// scratch() + "/" + name.
std::string scratchFile(const std::string& name);
// Writes the bytes over `path`.
void writeBytes(const std::string& path, const std::uint8_t* data, std::size_t size);
// The engine's log manager with one log that writes nowhere (the readers log a lot).
void quietLog();
// The process's engine root without render system, with software hardware buffers and
// the material manager ready; the log is quiet.
Ogre::Root& bareRoot();

}  // namespace fz

// Every fuzz target: the libFuzzer entry point.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A property of the reader that must hold for every input; a breach ends the run as a
// crash, with the input kept by libFuzzer.
#define FZ_CHECK(cond)                                                              \
  do {                                                                              \
    if (!(cond)) {                                                                  \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                                 \
    }                                                                               \
  } while (0)
