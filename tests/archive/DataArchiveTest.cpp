/*
 * Builds archive files in memory, writes them to a temporary folder and checks what CDataArchive
 * lists, serves and logs for them. The usual path is at::buildArchive for the bytes, openArchive
 * to write and load them, then open for a stream whose bytes are compared with the items put in.
 * Damaged files come from overwriting words or bytes of a sound archive, or from cutting it. The
 * buffer pool and the count of open streams are shared by all archives in the process, so tests
 * that look at them depend on streams being closed first.
 */
#include "ArchiveFixtures.h"
#include "TestSupport.h"

#include "archive/BufferPool.h"
#include "archive/DataArchive.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using at::Item;

// Makes n letters from a to z with a linear congruential generator. The same seed gives the same
// text in each run, so packed sizes and the effect of damage repeat. The letters come from the
// higher bits, as the low bits of such a generator repeat after short periods.
std::string pseudoText(size_t n, unsigned seed) {
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    s.push_back(static_cast<char>('a' + (seed >> 16) % 26));
  }
  return s;
}

// 20 characters of text and 300 equal ones, 320 bytes in all, which pack to far less, so stored
// and unpacked sizes can't be mixed up unnoticed.
const std::string kPackedText = "material Packed\n{\n}\n" + std::string(300, 'x');

// Seven items under six names, as the first and fourth differ only in case. The order matters:
// after.bin follows the duplicate, so its bytes come out wrong if the duplicate's length is not
// counted, and the base material stands last, so finding it first can't come from file order.
std::vector<Item> mixedItems() {
  return {
      {"Readme.TXT", "hello\r\nworld", Item::RawSizeZero},
      {"raw.bin", std::string("\0\1\2\3\4", 5), Item::Raw},
      {"Packed.Material", kPackedText, Item::Packed},
      {"readme.txt", "the second of this name", Item::Raw},
      {"after.bin", "after the duplicate", Item::Packed},
      {"zz.material", "z", Item::Raw},
      {"00_BASE.material", "base", Item::Raw, "Data\\Materials"},
  };
}

class DataArchiveTest : public ::testing::Test {
 protected:
  // Writes the bytes to a file, loads it and hands the archive to the caller. A second call with
  // the same file name overwrites the first file, so two archives alive at once need different
  // names.
  std::unique_ptr<CDataArchive> openArchive(const std::string& bytes, const std::string& file = "pack.dat",
                                            bool logOpens = false) {
    kt::writeFile(dir.file(file), bytes);
    auto a = std::make_unique<CDataArchive>(dir.file(file), "Data", logOpens);
    a->load();
    return a;
  }
  // A set hides order and repeated names. Tests that care about either look at the file info list
  // instead.
  std::set<std::string> names(const CDataArchive& a) {
    Ogre::StringVectorPtr v = a.list();
    return std::set<std::string>(v->begin(), v->end());
  }
  at::LogCatcher log;
  kt::TempDir dir{"data"};
};

TEST_F(DataArchiveTest, ServesEveryEntryUnderAnyCaseRawAndPacked) {
  auto a = openArchive(at::buildArchive(mixedItems()));
  EXPECT_NE(log.text().find("\n\nUse file stream"), std::string::npos);
  struct Case {
    const char* asked;
    const char* name;
    std::string bytes;
  } cases[] = {
      {"README.txt", "readme.txt", "hello\r\nworld"},  // stored size 0: read as is; the first of a name stays
      {"readme.TXT", "readme.txt", "hello\r\nworld"},
      {"RAW.BIN", "raw.bin", std::string("\0\1\2\3\4", 5)},
      {"packed.MATERIAL", "packed.material", kPackedText},
      {"After.Bin", "after.bin", "after the duplicate"},  // the duplicate's bytes still count
      {"00_base.MATERIAL", "00_base.material", "base"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(a->exists(c.asked)) << c.asked;
    Ogre::DataStreamPtr s = a->open(c.asked);
    ASSERT_TRUE(s) << c.asked;
    EXPECT_EQ(s->getName(), c.name);
    // The size is that of the unpacked bytes, also for a packed entry, and is known before
    // anything is read.
    EXPECT_EQ(s->size(), c.bytes.size()) << c.asked;
    EXPECT_EQ(s->getAsString(), c.bytes) << c.asked;
  }
  EXPECT_FALSE(a->exists("missing.bin"));
  EXPECT_THROW(a->open("missing.bin"), Ogre::Exception);
  EXPECT_EQ(names(*a), (std::set<std::string>{"readme.txt", "raw.bin", "packed.material", "after.bin",
                                              "zz.material", "00_base.material"}));
  EXPECT_EQ(log.text().find("ERROR"), std::string::npos) << log.text();
}

TEST_F(DataArchiveTest, PatternsIgnoreCaseAndTheBaseMaterialComesFirst) {
  auto a = openArchive(at::buildArchive(mixedItems()));
  Ogre::StringVectorPtr found = a->find("*.MATERIAL");
  EXPECT_EQ(std::set<std::string>(found->begin(), found->end()),
            (std::set<std::string>{"packed.material", "zz.material", "00_base.material"}));
  // Each of these patterns matches the base material and at least one of them matches all entries,
  // so it has to be moved to the front whatever else is found.
  for (const char* pattern : {"*", "*.material", "*.Material", "00_*", "*base*"}) {
    Ogre::FileInfoListPtr infos = a->findFileInfo(pattern);
    ASSERT_FALSE(infos->empty()) << pattern;
    EXPECT_EQ(infos->front().filename, "00_base.material") << pattern;
  }
  Ogre::FileInfoListPtr infos = a->findFileInfo("PACKED.*");
  ASSERT_EQ(infos->size(), 1u);
  const Ogre::FileInfo& fi = infos->front();
  EXPECT_EQ(fi.archive, a.get());
  EXPECT_EQ(fi.basename, "packed.material");
  EXPECT_EQ(fi.path, "data\\misc");
  EXPECT_EQ(fi.uncompressedSize, kPackedText.size());
  // Packing the same text again gives the expected stored size, so this relies on the fixture
  // packing its items the same way.
  EXPECT_EQ(fi.compressedSize, at::zlibPack(kPackedText).size());
  // Seven items went in, but the two readme entries count as one.
  EXPECT_EQ(a->listFileInfo()->size(), 6u);
  EXPECT_TRUE(a->findFileInfo("*.png")->empty());
}

TEST_F(DataArchiveTest, EmptyDirectoryAndUnloadListNothing) {
  auto empty = openArchive(at::buildArchive({}));
  EXPECT_TRUE(empty->list()->empty());
  EXPECT_TRUE(empty->findFileInfo("*")->empty());
  // The empty archive is still alive, so this one gets its own file.
  auto a = openArchive(at::buildArchive(mixedItems()), "other.dat");
  a->unload();
  EXPECT_FALSE(a->exists("raw.bin"));
  EXPECT_TRUE(a->list()->empty());
}

TEST_F(DataArchiveTest, LineReadsSkipsAndSeeks) {
  struct Case {
    std::string bytes;
    std::string delims;
    size_t max;
    std::vector<std::string> lines;
  } cases[] = {
      {"ab\r\ncd", "\n", 100, {"ab", "cd"}},
      {"ab\r\n\r\ncd\n", "\n", 100, {"ab", "", "cd"}},
      {"a\rb;c", ";", 100, {"a\rb", "c"}},      // no line feed among the delimiters: the CR stays
      {"x\ty z", " \t", 100, {"x", "y", "z"}},
      {"abcdef\n", "\n", 4, {"abcd", "ef"}},  // a full buffer ends the line without eating
  };
  // With a line feed among the delimiters, a CR before it is dropped. A delimiter at the very end
  // gives no empty last line: after "cd\n" the stream is at its end. For "abcdef\n" with room for
  // 4, the first call returns "abcd", the second goes on at "e" and takes the line feed with it.
  for (const Case& c : cases) {
    auto a = openArchive(at::buildArchive({{"lines.txt", c.bytes, Item::Raw}}));
    Ogre::DataStreamPtr s = a->open("lines.txt");
    std::vector<std::string> got;
    // One byte more than the limit passed to readLine leaves room for a terminating zero after a
    // full line. The line's length is taken from the return value, not from that zero.
    std::vector<char> buf(c.max + 1);
    while (!s->eof()) got.emplace_back(buf.data(), s->readLine(buf.data(), c.max, c.delims));
    EXPECT_EQ(got, c.lines) << c.bytes;
  }

  // The entry has 14 bytes: "one\n" covers 0 to 3, "two\r\n" 4 to 8 and "three" 9 to 13. The
  // positions below follow from this.
  auto a = openArchive(at::buildArchive({{"f.txt", "one\ntwo\r\nthree", Item::Packed}}));
  Ogre::DataStreamPtr s = a->open("f.txt");
  // The count includes the delimiter, so "one\n" gives 4. The last line has no delimiter and gives
  // 5, and at the end of the stream the count is 0.
  EXPECT_EQ(s->skipLine("\n"), 4u);
  EXPECT_EQ(s->getLine(), "two");
  EXPECT_EQ(s->tell(), 9u);
  EXPECT_EQ(s->skipLine("\n"), 5u);
  EXPECT_TRUE(s->eof());
  EXPECT_EQ(s->skipLine("\n"), 0u);
  // Goes back from 14 to 11, which leaves the three bytes "ree".
  s->skip(-3);
  char buf[16] = {};
  EXPECT_EQ(s->read(buf, sizeof buf), 3u);
  EXPECT_STREQ(buf, "ree");
  s->skip(-1000);  // never before the start
  EXPECT_EQ(s->tell(), 0u);
  s->seek(11);
  EXPECT_EQ(s->read(buf, 2), 2u);
  // A position past the 14 bytes is no error: the stream is at its end and reads give nothing.
  s->seek(100);
  EXPECT_TRUE(s->eof());
  EXPECT_EQ(s->read(buf, 4), 0u);
}

TEST_F(DataArchiveTest, ClosingGivesTheBufferBackOnce) {
  auto a = openArchive(at::buildArchive({{"a.bin", std::string(1000, 'a'), Item::Packed}}));
  // The pool is shared, so buffers left by loading or by earlier tests are dropped before the
  // count below.
  bufferPool().clear();
  Ogre::DataStreamPtr s = a->open("a.bin");
  EXPECT_EQ(CDataArchiveStream::openCount(), 1);
  // The packed bytes' buffer went back at once; the entry's is held.
  int held = 0;
  // The flag inUse is 0 or 1, so the sum is the number of buffers held.
  for (const auto& e : bufferPool().entries()) held += e.inUse;
  EXPECT_EQ(held, 1);
  s->close();
  // The second close must neither give the buffer back again, when another stream may already have
  // it, nor lower the open count below 0.
  s->close();
  EXPECT_EQ(CDataArchiveStream::openCount(), 0);
  for (const auto& e : bufferPool().entries()) EXPECT_EQ(e.inUse, 0u);
  char c;
  EXPECT_EQ(s->read(&c, 1), 0u);
  EXPECT_TRUE(s->eof());
  // Destroying a stream that was closed by hand must not count it down a second time either.
  s.reset();
  EXPECT_EQ(CDataArchiveStream::openCount(), 0);
}

TEST_F(DataArchiveTest, UnloadingOneArchiveLeavesOpenEntriesOfAnotherIntact) {
  auto a = openArchive(at::buildArchive({{"kept.txt", std::string(500, 'k'), Item::Packed}}), "a.dat");
  auto b = openArchive(at::buildArchive({{"b.txt", "b", Item::Raw}}), "b.dat");
  Ogre::DataStreamPtr s = a->open("kept.txt");
  // The open stream belongs to the other archive, yet it counts in the message, since the count
  // covers all archives. Emptying the pool here would take the buffer from under that stream.
  b->unload();
  EXPECT_NE(log.text().find("unloaded while 1 files are open"), std::string::npos) << log.text();
  EXPECT_EQ(s->getAsString(), std::string(500, 'k'));
  // The stream has to be closed before the unload: the pool is emptied only when no stream is
  // open.
  s->close();
  a->unload();
  EXPECT_TRUE(bufferPool().entries().empty()) << "with nothing open the pool is emptied";
}

// Entries are unpacked at their first read; streams opened and not yet read keep their
// bytes when their own archive goes away, whole reads and line reads alike.
TEST_F(DataArchiveTest, UnreadEntriesOutliveTheirOwnArchive) {
  auto a = openArchive(at::buildArchive(mixedItems()));
  Ogre::DataStreamPtr packed = a->open("packed.material");
  Ogre::DataStreamPtr raw = a->open("raw.bin");
  Ogre::DataStreamPtr lines = a->open("readme.txt");
  // Destroys the archive while three of its streams are open and unread. From here on they must
  // not reach back into it.
  a.reset();
  EXPECT_EQ(packed->getAsString(), kPackedText);
  EXPECT_EQ(raw->getAsString(), std::string("\0\1\2\3\4", 5));
  EXPECT_EQ(lines->getLine(), "hello");
  EXPECT_EQ(lines->getLine(), "world");
  // A whole read, then a seek back and a read of a part.
  packed->seek(0);
  // Eight bytes are read and the ninth stays zero, so the array can be compared as a string.
  char part[9] = {};
  EXPECT_EQ(packed->read(part, 8), 8u);
  EXPECT_STREQ(part, "material");
}

TEST_F(DataArchiveTest, LoadLogListsOpenedEntriesOnlyUnderLogSwitch) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The log is opened by a relative name, so it lands in the current folder. Working inside the
  // temporary folder keeps it apart from other runs, and the old folder is restored at the end for
  // the tests that follow.
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  auto quiet = openArchive(at::buildArchive(mixedItems()));
  quiet->open("raw.bin");
  EXPECT_FALSE(kt::fileExists("load.log"));
  auto logging = openArchive(at::buildArchive(mixedItems()), "logged.dat", true);
  logging->open("RAW.bin");
  logging->open("Packed.Material");
  quiet->open("raw.bin");
  // Names are logged in lower case and in the order of opening, however they were asked for. The
  // last open went through the archive without the switch and adds no line.
  EXPECT_EQ(kt::readFile("load.log"), "raw.bin\npacked.material\n");
  // The factory hands its setting to every archive it makes.
  ::unlink("load.log");
  CDataArchiveFactory factory(true);
  Ogre::Archive* made = factory.createInstance(dir.file("logged.dat"), true);
  made->load();
  made->open("raw.bin");
  // An archive made by the factory goes back to the factory. The stream from the line before is a
  // temporary and is already gone by now.
  factory.destroyInstance(made);
  EXPECT_EQ(kt::readFile("load.log"), "raw.bin\n");
  ASSERT_EQ(chdir(cwd), 0);
}

// Damaged and hostile files: a clear log line, no crash, no huge allocation, and the
// entries that are sound are still served.
TEST_F(DataArchiveTest, DamagedArchivesAreReportedAndServeOnlySoundEntries) {
  // The packed entry stands between two raw ones, so damage to its sizes can be told from damage
  // that moves the entries after it.
  const std::vector<Item> items = {
      {"first.bin", "first entry", Item::Raw},
      {"second.bin", pseudoText(200, 1), Item::Packed},
      {"third.bin", "third entry", Item::Raw},
  };
  const std::string good = at::buildArchive(items);
  const size_t start = at::dataStart(good);
  struct Case {
    const char* what;
    std::string bytes;
    const char* logLine;
    std::set<std::string> served;
  };
  // Overwrites one word in the directory entry of that index. The field is chosen by a pointer to
  // member, and the offset is worked out on the undamaged archive, whose layout the copy shares.
  auto patched = [&](int entry, size_t at::EntryFields::*field, std::uint32_t value) {
    std::string b = good;
    at::putWord(b, at::entryFields(good, entry).*field, value);
    return b;
  };
  // Sets both sizes of an entry. A stored size of 0 means the bytes are kept as is, so then the
  // unpacked size tells how far the entry reaches into the file.
  auto patched2 = [&](int entry, std::uint32_t unpacked, std::uint32_t stored) {
    std::string b = good;
    at::putWord(b, at::entryFields(good, entry).unpacked, unpacked);
    at::putWord(b, at::entryFields(good, entry).stored, stored);
    return b;
  };
  std::string countHuge = good;
  // The entry count is the word at offset 10.
  at::putWord(countHuge, 10, 0xffffffffu);
  std::string countOneMore = good;
  // The directory holds three entries, so a count of 4 sends the loader past the last one.
  at::putWord(countOneMore, 10, 4);
  // An entry's place in the data follows from the stored sizes before it. A huge size in the third
  // entry therefore loses that entry alone, while one in the first pushes the second and third out
  // as well and nothing is served. An absurd unpacked size moves nothing, so third.bin survives
  // it.
  const Case cases[] = {
      {"header cut", good.substr(0, 12), "header is cut short", {}},
      {"absurd count", countHuge, "entry count does not fit", {}},
      {"count past the directory", countOneMore, "directory is cut short", {}},
      {"directory cut", good.substr(0, at::entryFields(good, 2).nameLength + 2), "directory is cut short", {}},
      {"absurd name length", patched(1, &at::EntryFields::nameLength, 0x7fffffffu), "directory is cut short", {}},
      {"absurd path length", patched(0, &at::EntryFields::pathLength, 0xfffffff0u), "directory is cut short", {}},
      {"stored size past the end", patched(2, &at::EntryFields::stored, 0xfffffff0u),
       "file [third.bin] lies past its end", {"first.bin", "second.bin"}},
      {"raw size past the end", patched2(2, 0x40000000u, 0), "file [third.bin] lies past its end",
       {"first.bin", "second.bin"}},
      {"a stored size that pushes all later entries out", patched(0, &at::EntryFields::stored, 0x7ffffff0u),
       "file [third.bin] lies past its end", {}},
      {"data area cut", good.substr(0, good.size() - 8), "file [third.bin] lies past its end",
       {"first.bin", "second.bin"}},
      {"absurd unpacked size", patched(1, &at::EntryFields::unpacked, 0xffffffffu),
       "file [second.bin] can't unpack to 4294967295 bytes", {"first.bin", "third.bin"}},
  };
  ASSERT_LT(start, good.size());
  for (const Case& c : cases) {
    log.clear();
    auto a = openArchive(c.bytes);
    EXPECT_NE(log.text().find(c.logLine), std::string::npos) << c.what << "\n" << log.text();
    EXPECT_EQ(names(*a), c.served) << c.what;
    for (const std::string& n : c.served) {
      // The result is used without a check for the end, so each name in a served set must be one
      // of the items, spelled the same way.
      const Item& it = *std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.name == n; });
      EXPECT_EQ(a->open(n)->getAsString(), it.bytes) << c.what << ": " << n;
    }
  }
}

// Sizes the file claims past what an archive may hold, and names that are no files: each
// gives its line and the archive serves what is sound, without the memory the claim asks.
TEST_F(DataArchiveTest, ClaimsPastTheCeilingsAndNamesThatAreNoFilesAreRefused) {
  const std::vector<Item> items = {{"first.bin", "first entry", Item::Raw}, {"big.bin", "big", Item::Raw}};
  std::string stored = at::buildArchive(items);
  // 300 MiB is 314572800 bytes, above the 268435456 bytes (256 MiB) an entry may hold.
  const std::uint32_t big = 300u * 1024u * 1024u;
  at::putWord(stored, at::entryFields(stored, 1).unpacked, big);
  at::putWord(stored, at::entryFields(stored, 1).stored, big);
  // More entries than an archive may hold, each the smallest there is: all zeros.
  const std::uint32_t entries = (1u << 20) + 1;
  // The length is given because the literal contains zero bytes, which would otherwise end the
  // string early. The count follows at offset 10, and the zeros up to 18 complete the header.
  std::string counted = std::string("DATAFILE\0\0", 10);
  counted.resize(18, '\0');
  at::putWord(counted, 10, entries);
  struct Case {
    const char* what;
    std::string bytes;     // the file's start
    std::uint64_t length;  // the file's length, past the bytes a hole of zeros
    const char* logLine;
    std::set<std::string> served;
  } cases[] = {
      {"a stored entry past the ceiling of an entry",
       stored,
       at::dataStart(stored) + 15 + big + 4,
       "file [big.bin] of 314572800 bytes is larger than the 268435456 bytes an entry may hold",
       {"first.bin"}},
      {"more entries than an archive holds",
       counted,
       18 + 24ull * entries,
       "it claims 1048577 entries, more than the 1048576 an archive may hold",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    kt::writeFile(dir.file("claims.dat"), c.bytes);
    // Extends the file with zeros to the length its header claims, without building those bytes in
    // memory. The length has to be real: for a shorter file the loader could refuse the claim for
    // lying past the end, and the ceilings would not be tested. For the first case that is 11
    // bytes of first.bin, the big entry, and 4 bytes more for each of the two.
    ASSERT_EQ(::truncate(dir.file("claims.dat").c_str(), static_cast<off_t>(c.length)), 0);
    CDataArchive a(dir.file("claims.dat"), "Data");
    a.load();
    EXPECT_NE(log.text().find(c.logLine), std::string::npos) << log.text();
    EXPECT_EQ(names(a), c.served);
    if (c.served.count("first.bin")) {
      EXPECT_EQ(a.open("first.bin")->getAsString(), "first entry");
    }
  }
  // A FIFO would block the open for ever; a device has no size and never ends.
  ASSERT_EQ(::mkfifo(dir.file("fifo.dat").c_str(), 0600), 0);
  for (const auto& [path, kind] : {std::pair<std::string, std::string>{dir.file("fifo.dat"), "a FIFO"},
                                   {"/dev/urandom", "a device"},
                                   {dir.path(), "a folder"}}) {
    log.clear();
    CDataArchive a(path, "Data");
    a.load();
    EXPECT_NE(log.text().find("ERROR: [" + path + "] is " + kind + ", not a file: it is not read"), std::string::npos)
        << log.text();
    EXPECT_NE(log.text().find("ERROR: Data archive [" + path + "] can't be opened"), std::string::npos);
    EXPECT_TRUE(a.list()->empty());
  }
}

TEST_F(DataArchiveTest, MissingArchiveFileListsNothing) {
  CDataArchive a(dir.file("nowhere.dat"), "Data");
  // A missing file makes load write a log line and leave the archive empty; it does not throw.
  a.load();
  EXPECT_TRUE(a.list()->empty());
  EXPECT_NE(log.text().find("can't be opened"), std::string::npos);
}

TEST_F(DataArchiveTest, CorruptPackedEntryIsLoggedAndServedWithZerosWhereNothingUnpacked) {
  const std::string text = pseudoText(4000, 7);
  std::string bytes = at::buildArchive(
      {{"bad.bin", text, Item::Packed}, {"short.bin", "abc", Item::Packed}, {"long.bin", text, Item::Packed}});
  const size_t start = at::dataStart(bytes);
  // The entry bad.bin is the first in the data area, so its packed stream runs from start over
  // packedSize bytes.
  const size_t packedSize = at::zlibPack(text).size();
  // Garble the second half of the packed stream.
  for (size_t i = start + packedSize / 2; i < start + packedSize; ++i) bytes[i] = static_cast<char>(i * 37);
  // A stream that ends before its stated size is damaged too.
  at::putWord(bytes, at::entryFields(bytes, 1).unpacked, 10);
  // So is one that goes on past it: its first bytes are served.
  at::putWord(bytes, at::entryFields(bytes, 2).unpacked, 1000);
  auto a = openArchive(bytes);

  std::string got = a->open("bad.bin")->getAsString();
  EXPECT_NE(log.text().find("ERROR: Zlib decompress error on file bad.bin"), std::string::npos) << log.text();
  // The string keeps the stated size despite the damage, so a caller that trusts the size gets
  // that many bytes.
  ASSERT_EQ(got.size(), text.size());
  size_t same = 0;
  while (same < got.size() && got[same] == text[same]) ++same;
  EXPECT_GT(same, 100u) << "what unpacked before the damage is served";
  // Looks at the last 100 of the 4000 bytes and finds nothing but zeros there.
  EXPECT_EQ(got.find_first_not_of('\0', text.size() - 100), std::string::npos) << "the rest is zeros";

  std::string shortOne = a->open("short.bin")->getAsString();
  EXPECT_NE(log.text().find("ERROR: Zlib decompress error on file short.bin"), std::string::npos);
  // Three bytes unpack and the directory states 10, so seven zeros follow.
  EXPECT_EQ(shortOne, std::string("abc") + std::string(7, '\0'));

  // The stream unpacks to 4000 bytes but the directory states 1000. The surplus is cut off, and
  // the mismatch is still logged as an error.
  EXPECT_EQ(a->open("long.bin")->getAsString(), text.substr(0, 1000));
  EXPECT_NE(log.text().find("ERROR: Zlib decompress error on file long.bin"), std::string::npos);
}

}  // namespace

namespace {

// Random damage to every part of a sound archive, with fixed seeds: the archive loads,
// every entry it still lists opens at its stated size, and memory stays small.
TEST_F(DataArchiveTest, RandomDamageNeverBreaksLoadingOrOpening) {
  const std::string good = at::buildArchive(mixedItems());
  unsigned seed = 12345;
  // Drops the lowest 8 bits, which repeat after short periods and would make the damage hit the
  // same places again and again.
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  for (int round = 0; round < 120; ++round) {
    std::string bytes = good;
    // Rounds 0, 5, 10 and so on, 24 of the 120, cut the file to a random length, which may be 0.
    // The others overwrite one to four bytes.
    if (round % 5 == 0) {
      bytes.resize(next() % bytes.size());
    } else {
      for (unsigned flips = 1 + next() % 4; flips > 0; --flips) bytes[next() % bytes.size()] = char(next());
    }
    auto a = openArchive(bytes, "fuzz.dat");
    Ogre::FileInfoListPtr infos = a->listFileInfo();
    for (const Ogre::FileInfo& fi : *infos) {
      Ogre::DataStreamPtr s = a->open(fi.filename);
      // Holds for damaged packed entries too, because what can't be unpacked is filled with zeros.
      EXPECT_EQ(s->getAsString().size(), fi.uncompressedSize) << "round " << round;
      // Checked while the stream is open, so the buffer it holds counts towards the limit.
      EXPECT_LE(bufferPool().totalSize(), 64u * 1024 * 1024) << "round " << round;
    }
    a->unload();
  }
}

}  // namespace

// Every way a reader takes an entry gives the plain file's bytes: the kit's own files (a
// material, a mesh, a texture, a sound), each stored as is, as is under
// a stored size of 0, and packed, with an empty entry beside them.
TEST_F(DataArchiveTest, EveryReadPatternGivesThePlainFilesBytes) {
  const std::string kit = std::string(KRO_BINARY_DIR) + "/data/";
  const char* files[] = {"materials/00_demo.material", "meshes/00_box.mesh", "textures/00_checker.png",
                         "sounds/00_click.ogg"};
  std::vector<Item> items;
  std::vector<std::pair<std::string, std::string>> plain;  // entry name, the plain file's bytes
  for (const char* f : files) {
    const std::string bytes = kt::readFile(kit + f);
    // A kit file that is empty or tiny would let the patterns below pass without showing much.
    ASSERT_GT(bytes.size(), 64u) << f;
    const std::string base = std::string(f).substr(std::string(f).find('/') + 1);
    for (Item::Store store : {Item::Raw, Item::RawSizeZero, Item::Packed}) {
      // The number of the storage kind goes in front, so the three copies of a file have different
      // names and none is dropped as a duplicate.
      const std::string name = std::to_string(static_cast<int>(store)) + "_" + base;
      items.push_back({name, bytes, store});
      plain.emplace_back(name, bytes);
    }
  }
  items.push_back({"empty.txt", "", Item::Raw});
  plain.emplace_back("empty.txt", "");
  auto a = openArchive(at::buildArchive(items));

  using Read = std::function<std::string(Ogre::DataStream&, size_t)>;
  // Reads until a read returns 0 and keeps just the bytes reported. The piece must be larger than
  // 0, or the first read would already look like the end.
  auto readAll = [](Ogre::DataStream& s, size_t piece) {
    std::string out;
    std::vector<char> buf(piece);
    for (size_t got; (got = s.read(buf.data(), piece)) > 0;) out.append(buf.data(), got);
    return out;
  };
  struct Pattern {
    const char* what;
    Read read;
  } patterns[] = {
      {"whole at once",
       [](Ogre::DataStream& s, size_t size) {
         std::string out(size, '\0');
         // Cutting the string to the count returned makes a short read show up as a wrong size.
         out.resize(s.read(&out[0], size));
         return out;
       }},
      {"in pieces of 7", [&](Ogre::DataStream& s, size_t) { return readAll(s, 7); }},
      {"3 bytes, then all the rest",
       [&](Ogre::DataStream& s, size_t size) {
         std::string out(3, '\0');
         out.resize(s.read(&out[0], 3));
         // One is added to the size because the empty entry would otherwise ask for pieces of 0
         // bytes.
         return out + readAll(s, size + 1);
       }},
      {"half, a seek back to 2, the rest again",
       [&](Ogre::DataStream& s, size_t size) {
         std::string first(size / 2, '\0');
         first.resize(s.read(&first[0], first.size()));
         // With 10 bytes, 5 are read, the stream goes back to 2, and the first 2 bytes plus the 8
         // read again make 10. The minimum keeps the seek inside the empty entry.
         s.seek(std::min<size_t>(2, first.size()));
         return first.substr(0, std::min<size_t>(2, first.size())) + readAll(s, 64);
       }},
      {"past the end",
       [](Ogre::DataStream& s, size_t size) {
         std::string out(size + 100, '\0');
         out.resize(s.read(&out[0], out.size()));
         char more[8];
         // The marker makes the result differ from the entry, so a stream that goes on past its
         // end fails the comparison in the loop below.
         if (s.read(more, sizeof more) != 0 || !s.eof()) out += "<read on past the end>";
         return out;
       }},
      {"whole straight into its reader, then again from the start",
       [&](Ogre::DataStream& s, size_t size) {
         // The first read takes the whole entry at once into the caller's memory. The later ones
         // check that the stream can still serve all of it afterwards, in small pieces and as a
         // string.
         std::string first(size, '\0');
         first.resize(s.read(&first[0], size));
         s.seek(0);
         std::string second = readAll(s, 5);
         s.seek(0);
         std::string third = s.getAsString();
         return first == second && second == third ? first : "<reads differ>";
       }},
      {"whole twice straight into its reader",
       [](Ogre::DataStream& s, size_t size) {
         std::string first(size, '\0');
         first.resize(s.read(&first[0], size));
         s.seek(0);
         std::string second(size, '\0');
         second.resize(s.read(&second[0], size));
         return first == second ? first : "<reads differ>";
       }},
  };
  for (const Pattern& p : patterns) {
    for (const auto& [name, bytes] : plain) {
      // Each pattern gets a newly opened stream, so it starts with an entry that has not been
      // read.
      Ogre::DataStreamPtr s = a->open(name);
      ASSERT_TRUE(s) << name;
      ASSERT_EQ(s->size(), bytes.size()) << name;
      const std::string got = p.read(*s, bytes.size());
      EXPECT_EQ(got.size(), bytes.size()) << p.what << ": " << name;
      // Compared as a bool, so a failure prints the pattern and the name instead of a whole binary
      // file.
      EXPECT_TRUE(got == bytes) << p.what << ": " << name;
    }
  }
  EXPECT_EQ(log.text().find("ERROR"), std::string::npos) << log.text();
}
