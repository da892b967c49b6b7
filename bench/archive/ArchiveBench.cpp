// Opening "Data" archive entries through the buffer pool, finding files in a folder when
// the name's letter case differs from the file's, and reading the data kit's files
// through Ogre's resource system from a "Data" archive and from Ogre's own "Zip"
// archive, packed at the same zlib level, next to zlib's and libdeflate's inflate of the same bytes.
#include "ArchiveFixtures.h"

#include "archive/DataArchive.h"
#include "archive/NoCasePath.h"

#include <OgreArchiveManager.h>
#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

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

// ---------------------------------------------------------------------------------
// The data kit in a "Data" archive and in a Zip.

void appendLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A raw deflate stream (no zlib header), as a Zip entry holds it, at zlib's default level:
// the level at which the "Data" archive's entries are packed (zlib's compress).
std::string rawDeflate(const std::string& bytes) {
  z_stream z{};
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2 failed");
  std::string out(deflateBound(&z, bytes.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(&out[0]);
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

struct File {
  std::string name;
  std::string bytes;
};

// A Zip file of deflated entries without folders: local headers and data, the central
// directory, its end record.
std::string buildZip(const std::vector<File>& files) {
  std::string out, directory;
  for (const File& f : files) {
    const std::string packed = rawDeflate(f.bytes);
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(f.bytes.data()), static_cast<uInt>(f.bytes.size())));
    const auto offset = static_cast<std::uint32_t>(out.size());
    auto common = [&](std::string& header) {
      appendLittle(header, 20, 2);  // version needed
      appendLittle(header, 0, 2);   // flags
      appendLittle(header, 8, 2);   // deflated
      appendLittle(header, 0, 2);   // time
      appendLittle(header, 0x21, 2);  // date: 1980-01-01
      appendLittle(header, crc, 4);
      appendLittle(header, static_cast<std::uint32_t>(packed.size()), 4);
      appendLittle(header, static_cast<std::uint32_t>(f.bytes.size()), 4);
      appendLittle(header, static_cast<std::uint32_t>(f.name.size()), 2);
      appendLittle(header, 0, 2);  // extra field
    };
    appendLittle(out, 0x04034b50, 4);
    common(out);
    out += f.name;
    out += packed;
    appendLittle(directory, 0x02014b50, 4);
    appendLittle(directory, 20, 2);  // made by
    common(directory);
    appendLittle(directory, 0, 2);  // comment
    appendLittle(directory, 0, 2);  // disk
    appendLittle(directory, 0, 2);  // internal attributes
    appendLittle(directory, 0, 4);  // external attributes
    appendLittle(directory, offset, 4);
    directory += f.name;
  }
  const auto directoryOffset = static_cast<std::uint32_t>(out.size());
  out += directory;
  appendLittle(out, 0x06054b50, 4);
  appendLittle(out, 0, 2);
  appendLittle(out, 0, 2);
  appendLittle(out, static_cast<std::uint32_t>(files.size()), 2);
  appendLittle(out, static_cast<std::uint32_t>(files.size()), 2);
  appendLittle(out, static_cast<std::uint32_t>(directory.size()), 4);
  appendLittle(out, directoryOffset, 4);
  appendLittle(out, 0, 2);
  return out;
}

struct KitArchives {
  std::string folder = scratch("kit");
  std::vector<File> files;
  std::vector<std::string> packed;  // each file's zlib stream, as the "Data" archive stores it
  std::size_t bytes = 0;
  std::size_t largest = 0;
  Ogre::Root* root = nullptr;
  CDataArchiveFactory factory;

  KitArchives() {
    // Every file of the kit once; the archives find entries by name, without folders.
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(KRO_DATA_DIR)) {
      if (!entry.is_regular_file()) continue;
      const std::string name = nocase::lower(entry.path().filename().string());
      if (name.empty() || name[0] == '.' || !names.insert(name).second) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files.push_back({name, std::string(std::istreambuf_iterator<char>(in), {})});
      bytes += files.back().bytes.size();
      largest = std::max(largest, files.back().bytes.size());
    }
    std::vector<at::Item> items;
    for (const File& f : files) {
      items.push_back({f.name, f.bytes, at::Item::Packed});
      packed.push_back(at::zlibPack(f.bytes));
    }
    std::ofstream(folder + "/kit.dat", std::ios::binary) << at::buildArchive(items);
    std::ofstream(folder + "/kit.zip", std::ios::binary) << buildZip(files);

    root = new Ogre::Root("", "", folder + "/ogre.log");
    Ogre::LogManager::getSingleton().getDefaultLog()->setDebugOutputEnabled(false);
    Ogre::ArchiveManager::getSingleton().addArchiveFactory(&factory);
    Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
    rgm.addResourceLocation(folder + "/kit.dat", "Data", "KitData");
    rgm.addResourceLocation(folder + "/kit.zip", "Zip", "KitZip");
  }
};

KitArchives& kit() {
  static KitArchives* k = new KitArchives();  // the root lives to the end of the process
  return *k;
}

// Opens and reads every file of the kit from the group; the bytes read.
std::size_t readAll(const std::string& group, std::vector<char>& buffer) {
  Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
  std::size_t total = 0;
  for (const File& f : kit().files) {
    Ogre::DataStreamPtr stream = rgm.openResource(f.name, group, nullptr, true);
    total += stream->read(buffer.data(), buffer.size());
    stream->close();
  }
  return total;
}

// zlib's inflate of the same packed bytes, from memory into memory.
std::size_t inflateAll(std::vector<char>& buffer) {
  std::size_t total = 0;
  for (const std::string& p : kit().packed) {
    uLongf size = static_cast<uLongf>(buffer.size());
    if (uncompress(reinterpret_cast<Bytef*>(buffer.data()), &size, reinterpret_cast<const Bytef*>(p.data()),
                   static_cast<uLong>(p.size())) != Z_OK)
      throw std::runtime_error("uncompress failed");
    total += size;
  }
  return total;
}

// libdeflate's whole-buffer inflate of the same packed bytes (the "Data" archive's own).
std::size_t libdeflateAll(std::vector<char>& buffer) {
  static libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  std::size_t total = 0;
  for (std::size_t i = 0; i < kit().packed.size(); ++i) {
    const std::string& p = kit().packed[i];
    const std::size_t size = kit().files[i].bytes.size();
    if (libdeflate_zlib_decompress(d, p.data(), p.size(), buffer.data(), size, nullptr) != LIBDEFLATE_SUCCESS)
      throw std::runtime_error("libdeflate_zlib_decompress failed");
    total += size;
  }
  return total;
}

// Every file read back whole and unchanged from both archives.
bool archivesServeTheKit() {
  Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
  for (const char* group : {"KitData", "KitZip"}) {
    for (const File& f : kit().files) {
      Ogre::DataStreamPtr stream = rgm.openResource(f.name, group, nullptr, true);
      if (stream->getAsString() != f.bytes) return false;
    }
  }
  return true;
}

// Both archives, zlib's inflate and libdeflate's in every iteration, taking turns at going
// first. Reports the median time of each pass over the kit, the archives' ratio ("Data"
// over Zip) and the throughputs in unpacked megabytes per second.
void BM_KitArchivesInTurn(benchmark::State& state) {
  KitArchives& k = kit();
  if (!archivesServeTheKit()) {
    state.SkipWithError("an archive did not serve a file unchanged");
    return;
  }
  std::vector<char> buffer(k.largest);
  using Clock = std::chrono::steady_clock;
  auto timed = [&](auto&& pass) {
    const Clock::time_point start = Clock::now();
    const std::size_t got = pass();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (got != k.bytes) state.SkipWithError("a pass read fewer bytes than the kit holds");
    return ms;
  };
  const std::function<std::size_t()> passes[] = {
      [&] { return readAll("KitData", buffer); },
      [&] { return readAll("KitZip", buffer); },
      [&] { return inflateAll(buffer); },
      [&] { return libdeflateAll(buffer); },
  };
  constexpr int kPasses = 4;
  std::vector<double> times[kPasses];
  int first = 0;
  for (auto _ : state) {
    for (int i = 0; i < kPasses; ++i) {
      const int pass = (first + i) % kPasses;
      times[pass].push_back(timed(passes[pass]));
    }
    first = (first + 1) % kPasses;
  }
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  const double data = median(times[0]), zip = median(times[1]), inflate = median(times[2]);
  const double libdeflate = median(times[3]);
  const double megabytes = static_cast<double>(k.bytes) / 1e6;
  state.counters["files"] = static_cast<double>(k.files.size());
  state.counters["MB"] = megabytes;
  state.counters["data_ms"] = data;
  state.counters["zip_ms"] = zip;
  state.counters["inflate_ms"] = inflate;
  state.counters["ratio"] = data / zip;
  state.counters["data_MBps"] = megabytes / (data / 1000);
  state.counters["zip_MBps"] = megabytes / (zip / 1000);
  state.counters["inflate_MBps"] = megabytes / (inflate / 1000);
  state.counters["data_of_inflate"] = inflate / data;
  state.counters["libdeflate_ms"] = libdeflate;
}
BENCHMARK(BM_KitArchivesInTurn)->Unit(benchmark::kMillisecond)->MinTime(4.0);

}  // namespace
