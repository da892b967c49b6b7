// What a slider drag (one options key per step) and a profile save cost on disk.
#include "store/Options.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A new data folder for one benchmark. Each declares it before its COptions, so XDG_DATA_HOME is
// set before the options exist and the folder is removed only after they are gone.
struct Folder {
  std::string path;
  Folder() {
    char tmpl[] = "/tmp/kro-options-bench-XXXXXX";
    path = mkdtemp(tmpl);
    setenv("XDG_DATA_HOME", path.c_str(), 1);
  }
  ~Folder() {
    std::error_code ec;
    // A failed removal ends in ec instead of throwing out of the destructor.
    std::filesystem::remove_all(path, ec);
  }
};

VarMap profile() {
  VarMap m;
  // For example, i = 2 gives thread_2_cur__TASK the text 74.
  for (int i = 0; i < 600; ++i) m["thread_" + std::to_string(i) + "_cur__TASK"] = std::to_string(i * 37);
  return m;
}

void BM_SaveOneOption(benchmark::State& state) {
  Folder f;
  COptions o;
  o.setDefaults();
  o.saveOptions();
  int v = 0;
  for (auto _ : state) {
    // Runs from 0 to 100, then 101 % 101 starts again at 0, so the text differs at each step.
    o["SoundVolume"].text = std::to_string(v++ % 101);
    benchmark::DoNotOptimize(o.saveOption("SoundVolume"));
  }
}
BENCHMARK(BM_SaveOneOption)->Unit(benchmark::kMicrosecond);

void BM_WriteProfile(benchmark::State& state) {
  Folder f;
  COptions o;
  const VarMap m = profile();
  for (auto _ : state) benchmark::DoNotOptimize(o.writeSaveFile("save_00.sav", m));
}
BENCHMARK(BM_WriteProfile)->Unit(benchmark::kMicrosecond);

void BM_ReadProfile(benchmark::State& state) {
  Folder f;
  COptions o;
  o.writeSaveFile("save_00.sav", profile());
  for (auto _ : state) {
    // A fresh map each pass, so no load meets the entries of the one before; building and freeing
    // it is timed too.
    VarMap m;
    benchmark::DoNotOptimize(o.loadSaveFile("save_00.sav", m));
  }
}
BENCHMARK(BM_ReadProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
