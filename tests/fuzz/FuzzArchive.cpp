// "Data" archives: any file loads (as damaged, empty or with its entries); every entry
// the archive lists opens as a stream of its unpacked size whose bytes, lines and
// skips stay inside it.
#include "FuzzSupport.h"

#include "archive/DataArchive.h"

#include <OgreException.h>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = [] {
    fz::quietLog();
    return fz::scratchFile("fuzz.dat");
  }();
  fz::writeBytes(path, data, size);
  {
    CDataArchive archive(path, "Data");
    archive.load();
    Ogre::StringVectorPtr names = archive.list();
    FZ_CHECK(archive.listFileInfo()->size() == names->size());
    archive.findFileInfo("*.material");
    archive.find("*");
    std::size_t opened = 0;
    for (const std::string& name : *names) {
      if (++opened > 64) break;
      FZ_CHECK(archive.exists(name));
      const CDataArchiveEntry* e = archive.entry(name);
      FZ_CHECK(e != nullptr);
      Ogre::DataStreamPtr s = archive.open(name);
      FZ_CHECK(s);
      std::vector<char> bytes(e->size + 1);
      const std::size_t got = s->read(bytes.data(), bytes.size());
      FZ_CHECK(got == s->size());
      FZ_CHECK(s->eof());
      s->seek(0);
      char line[128];
      while (!s->eof()) s->readLine(line, sizeof line - 1);
      s->seek(0);
      s->skip(-5);
      FZ_CHECK(s->tell() == 0);
      while (s->skipLine() > 0) {
      }
      s->close();
      s->close();
    }
    bool threw = false;
    try {
      archive.open("no such entry \x01");
    } catch (const Ogre::Exception&) {
      threw = true;
    }
    FZ_CHECK(threw);
    archive.unload();
  }
  FZ_CHECK(CDataArchiveStream::openCount() == 0);
  return 0;
}
