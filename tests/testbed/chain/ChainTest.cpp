// The game chained by its own saves: links of ChainLinks.h played in turn by the test build of
// the game, each a process of its own on one user folder, each later one started through the
// main menu's Continue from the profile the one before left. KRO_CHAIN_FROM and KRO_CHAIN_TO
// name the first and the last link of the chain a run plays (KRO_CHAIN_SECONDS: its time;
// KRO_CHAIN_HAND_OVER: the last link hands over to the next chapter's first save too);
// KRO_CHAIN_OWN_STARTS plays each link's own start to its first save, against its row. Without
// them only the table and the checks of a profile run, which start no game.
#include "Chain.h"

#include "Loc1Menu.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The lines of the kept logs in `dir` (the name entry's and each link's, "*.game.log") that
// name a missing string, each after its log's name.
std::string missingStrings(const std::string& dir) {
  std::string found;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.size() < 9 || name.compare(name.size() - 9, 9, ".game.log") != 0) continue;
    for (const std::string& line : kt::splitLines(kt::readFile(e.path().string())))
      if (line.find("WARNING: string ") != std::string::npos || line.find("string not found!") != std::string::npos)
        found += name + ": " + line + "\n";
  }
  return found;
}

std::chrono::seconds budget() {
  const char* s = std::getenv("KRO_CHAIN_SECONDS");
  return std::chrono::seconds(s ? std::atoi(s) : 600);
}

// The available links hand over where the next one starts: the location each ride loads is
// the one its next link's first save holds, and the kit writes each link's replay.
TEST(ChainLinks, EachAvailableLinkStartsWhereTheOneBeforeEnds) {
  for (std::size_t i = 0; i < chain::kLinks.size(); ++i) {
    const chain::Link& link = chain::kLinks[i];
    if (!link.available) continue;
    EXPECT_TRUE(kt::fileExists(std::string(KRO_BINARY_DIR) + "/loc1/" + link.replay)) << link.name;
    EXPECT_TRUE(kt::fileExists(std::string(KRO_BINARY_DIR) + "/loc1/" + link.ownReplay)) << link.name;
    EXPECT_NE(link.ownStart, nullptr) << link.name;
    if (i + 1 < chain::kLinks.size() && chain::kLinks[i + 1].available) {
      EXPECT_EQ(link.nextLocation, chain::kLinks[i + 1].firstSave.location) << link.name;
    }
  }
  EXPECT_EQ(chain::kLinks.front().start, chain::Start::NewGame);
  EXPECT_EQ(chain::kLinks.back().nextLocation, 0);
  EXPECT_EQ(chain::kLinks.back().lastProgress, 87);
}

// The click that hands a link over to the next comes after the replay's last record.
TEST(ChainLinks, TheHandOverClickComesAfterTheReplaysLastRecord) {
  const std::string replay =
      "//ENGINE EVENT PLAYER FILE\n00001000 mouse -1 mov 0.50 0.38 null\n"
      "00004000 mouse 00 rel 0.10 0.20 01_01_az_to02\n";
  EXPECT_EQ(chain::withClickAfter(replay, 30000),
            replay +
                "00034000 mouse -1 mov 0.50 0.50 null\n00034060 mouse 00 prs 0.50 0.50 null\n"
                "00034120 mouse 00 rel 0.50 0.50 null\n");
}

// A link whose profile is missing, damaged or not the one the link before left stops the
// chain with the link's name and the file it read, before any game starts.
TEST(ChainProfile, ABadProfileStopsTheChainWithTheLinkAndTheFile) {
  const struct {
    const char* what;
    void (*spoil)(const std::string& file);
    const char* told;
  } cases[] = {
      {"missing", [](const std::string& f) { std::remove(f.c_str()); }, "is missing"},
      {"cut short", [](const std::string& f) { kt::writeFile(f, kt::readFile(f).substr(0, 20)); }, "is damaged"},
      {"overwritten", [](const std::string& f) { kt::writeFile(f, std::string(64, 'x')); }, "is damaged"},
      {"another game's",
       [](const std::string& f) {
         const std::string dir = f.substr(0, f.find("/userdata"));
         COptions store;
         tb::openUserStore(dir, store);
         store.writeSaveFile("save_00.sav", {{"cur_loc", "2"}, {"name", tb::kReadyProfileName}});
       },
       "is not the one the link before left"},
  };
  const std::size_t link = chain::linkIndex("loc1_chapter3");
  ASSERT_LT(link, chain::kLinks.size());
  for (const auto& c : cases) {
    kt::TempDir dir("chain_profile");
    tb::readyProfile(dir.path());
    chain::Profile left;
    ASSERT_EQ(chain::readProfile(dir.path(), left), "");
    c.spoil(left.file);
    chain::Runner runner(dir.path(), 60s);
    const std::string stopped = runner.playOn(link, link + 1, left);
    EXPECT_NE(stopped.find("link loc1_chapter3 cannot start"), std::string::npos) << c.what << ": " << stopped;
    EXPECT_NE(stopped.find(left.file), std::string::npos) << c.what << ": " << stopped;
    EXPECT_NE(stopped.find(c.told), std::string::npos) << c.what << ": " << stopped;
    EXPECT_TRUE(runner.runs().empty()) << c.what;
    EXPECT_FALSE(kt::fileExists(dir.file("game.log"))) << c.what << ": a game was started";
  }
}

// The links from KRO_CHAIN_FROM to KRO_CHAIN_TO, each reaching its end, each later one from
// the profile the one before left, whose first save holds what its chapter's own start saves.
// Saves renamed into place one after another while the reader looks only now and then, as
// the chain looks between its other checks: every version is seen, in turn, once.
TEST(ChainProfile, EveryVersionRenamedIntoPlaceIsSeenInTurn) {
  kt::TempDir dir("versions");
  const std::string file = dir.file("save_00.sav");
  kt::writeFile(file, "v0");
  chain::FileVersions versions(file, "v0");
  ASSERT_TRUE(versions.watching());
  std::vector<std::string> want, seen;
  for (int i = 1; i <= 20; ++i) {
    const std::string v = "v" + std::to_string(i);
    kt::writeFile(dir.file("save_00.sav.new"), v);
    ASSERT_EQ(std::rename(dir.file("save_00.sav.new").c_str(), file.c_str()), 0);
    want.push_back(v);
    // The next save comes once this one is read; the reader takes only every fifth time.
    ASSERT_TRUE(kt::waitUntil([&] { return versions.readCount() == want.size(); }, 5s)) << v << " was not read";
    if (i % 5 == 0)
      for (std::string& t : versions.take()) seen.push_back(t);
  }
  // Another file of the folder is no version, nor the same bytes written again: the next real
  // version, read after them, is the only one more.
  kt::writeFile(dir.file("other.ini"), "x");
  kt::writeFile(file, "v20");
  kt::writeFile(file, "v21");
  want.push_back("v21");
  ASSERT_TRUE(kt::waitUntil([&] { return versions.readCount() >= want.size(); }, 5s)) << "v21 was not read";
  for (std::string& t : versions.take()) seen.push_back(t);
  EXPECT_EQ(seen, want);
  EXPECT_EQ(versions.readCount(), want.size());
}

TEST(Chain, PlaysTheLinksInTurnFromTheProfilesTheyLeave) {
  const char* from = std::getenv("KRO_CHAIN_FROM");
  const char* to = std::getenv("KRO_CHAIN_TO");
  if (!from || !to) GTEST_SKIP() << "no chain asked for (KRO_CHAIN_FROM, KRO_CHAIN_TO)";
  const std::size_t first = chain::linkIndex(from), last = chain::linkIndex(to);
  ASSERT_LT(first, chain::kLinks.size()) << from;
  ASSERT_LT(last, chain::kLinks.size()) << to;
  ASSERT_LE(first, last);
  kt::TempDir dir("chain");
  chain::Runner runner(dir.path(), budget());
  if (std::getenv("KRO_CHAIN_HAND_OVER")) runner.handOverAtTheEnd();
  const std::string stopped = runner.play(first, last);
  std::cout << runner.report();
  EXPECT_EQ(stopped, "");
  EXPECT_EQ(runner.runs().size(), last - first + 1);
  for (const chain::LinkRun& run : runner.runs())
    for (const std::string& failure : run.failures) ADD_FAILURE() << run.name << ": " << failure;
  // Every text the game showed on the way, from the name entry on, was in its string table.
  EXPECT_EQ(missingStrings(dir.path()), "");
  if (HasFailure()) kt::printGameOutput(dir.path());
}

// Each available link's own start, as its chapter's test starts it, saves what its row holds.
TEST(Chain, EachLinksOwnStartSavesWhatItsRowHolds) {
  if (!std::getenv("KRO_CHAIN_OWN_STARTS")) GTEST_SKIP() << "no own starts asked for (KRO_CHAIN_OWN_STARTS)";
  for (const chain::Link& link : chain::kLinks) {
    if (!link.available) continue;
    kt::TempDir dir("chain_own_start");
    chain::Runner runner(dir.path(), budget());
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(runner.ownStart(link), "");
    chain::Profile saved;
    ASSERT_EQ(chain::readProfile(dir.path(), saved), "");
    const chain::FirstSave got = chain::firstSaveOf(saved.saved);
    std::cout << link.name << ": " << std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()
              << " s; " << chain::firstSaveText(got) << "\n";
    EXPECT_EQ(chain::firstSaveText(got), chain::firstSaveText(link.firstSave)) << link.name;
  }
}

}  // namespace
