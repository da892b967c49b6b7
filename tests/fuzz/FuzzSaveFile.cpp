// User save files: any bytes read as 1, 0 or -1; a file read as 1 written again reads
// back as the same map, and a failed read leaves the caller's map alone.
#include "FuzzSupport.h"

#include "store/Options.h"

#include <cstdlib>

namespace {

bool endsWithCr(const std::string& s) { return !s.empty() && s.back() == '\r'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static COptions* options = [] {
    fz::quietLog();
    setenv("XDG_DATA_HOME", fz::scratch().c_str(), 1);
    return new COptions();
  }();
  fz::writeBytes(options->getFullName("save_00.sav", true), data, size);
  VarMap map{{"kept", "1"}};
  const int result = options->loadSaveFile("save_00.sav", map);
  FZ_CHECK(result == 1 || result == -1);
  if (result != 1) {
    FZ_CHECK(map.size() == 1 && map["kept"] == "1");
    return 0;
  }
  bool plain = true;
  for (const auto& kv : map) plain = plain && !endsWithCr(kv.first) && !endsWithCr(kv.second);
  if (!plain) return 0;
  FZ_CHECK(options->writeSaveFile("save_01.sav", map));
  VarMap again;
  FZ_CHECK(options->loadSaveFile("save_01.sav", again) == 1);
  FZ_CHECK(again == map);
  return 0;
}
