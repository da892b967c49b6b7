// Opening "Data" archive entries through the buffer pool, and finding files in a
// folder when the name's letter case differs from the file's.
#include "ArchiveFixtures.h"

#include "archive/DataArchive.h"
#include "archive/NoCasePath.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string scratch(const std::string& tag) {
  std::string dir = fs::temp_directory_path().string() + "/kro-archive-bench-" + tag + "-" + std::to_string(getpid());
  fs::create_directories(dir);
  return dir;
}

// Opens, reads and closes one of 200 small entries per iteration.
void BM_OpenSmallEntries(benchmark::State& state) {
  const bool packed = state.range(0) != 0;
  std::vector<at::Item> items;
  for (int i = 0; i < 200; ++i) {
    items.push_back({"entry" + std::to_string(i) + ".material", std::string(2000, char('a' + i % 26)),
                     packed ? at::Item::Packed : at::Item::Raw});
  }
  std::string dir = scratch("open");
  std::ofstream(dir + "/b.dat", std::ios::binary) << at::buildArchive(items);
  CDataArchive archive(dir + "/b.dat", "Data");
  archive.load();
  char buf[4096];
  int i = 0;
  for (auto _ : state) {
    Ogre::DataStreamPtr s = archive.open("ENTRY" + std::to_string(i++ % 200) + ".material");
    benchmark::DoNotOptimize(s->read(buf, sizeof buf));
  }
  archive.unload();
  fs::remove_all(dir);
}
BENCHMARK(BM_OpenSmallEntries)->Arg(0)->Arg(1);

// Finds one of N files of a folder by a name in the wrong case (or the right one).
void BM_FindInFolder(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool wrongCase = state.range(1) != 0;
  std::string dir = scratch("find");
  for (int i = 0; i < n; ++i) std::ofstream(dir + "/Texture_" + std::to_string(i) + ".PNG") << "x";
  int i = 0;
  for (auto _ : state) {
    std::string name = "Texture_" + std::to_string(i++ % n) + ".PNG";
    if (wrongCase) name = nocase::lower(name);
    benchmark::DoNotOptimize(nocase::find(name, dir));
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_FindInFolder)->Args({100, 0})->Args({100, 1})->Args({1000, 1});

}  // namespace
