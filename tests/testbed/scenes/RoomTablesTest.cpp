// Every room that a room-keyed table of the scripts names is a room of the data kit's game
// folder: a "LL_RR.scene" of its location. A row keyed by a room the game has no scene for
// never matches, and nothing else tells.
#include "TestSupport.h"
#include "sc-hdr/tables/LocationSounds.h"
#include "sc-hdr/tables/RoomEntry.h"
#include "sc-hdr/tables/RoomTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string kFolder = std::string(KRO_BINARY_DIR) + "/loc1";

struct Named {
  std::string table;
  int loc;
  int room;
};

// The rooms of a 0-ended list.
template <size_t N>
void addList(std::vector<Named>& out, const char* table, int loc, const int (&rooms)[N]) {
  for (int room : rooms) {
    if (room == 0) break;
    out.push_back({table, loc, room});
  }
}

std::vector<Named> roomsTheTablesName() {
  std::vector<Named> named;
  for (const MiniGameRoom& r : kMiniGameRooms) named.push_back({"kMiniGameRooms", r.loc, r.room});
  for (const BackRoomRow& r : kBackRoomRows) {
    named.push_back({"kBackRoomRows", r.loc, r.room});
    if (r.toRoom != 0) named.push_back({"kBackRoomRows (toRoom)", r.loc, r.toRoom});
  }
  for (const HeroHiddenRooms& r : kHeroHiddenRooms) addList(named, "kHeroHiddenRooms", r.loc, r.rooms);
  for (int i = 0; i < static_cast<int>(kHeroEntries.size()); ++i) {
    named.push_back({"kHeroEntries", kHeroEntries[i].loc, kHeroEntries[i].room});
    addList(named, "kHeroEntries (prev)", kHeroEntries[i].loc, kHeroEntries[i].prev);
  }
  for (int i = 0; i < static_cast<int>(kRoomNotifies.size()); ++i)
    named.push_back({"kRoomNotifies", kRoomNotifies[i].loc, kRoomNotifies[i].room});
  for (int i = 0; i < static_cast<int>(kRoomLights.size()); ++i) addList(named, "kRoomLights", kRoomLights[i].loc, kRoomLights[i].rooms);
  for (int i = 0; i < static_cast<int>(kDialogRooms.size()); ++i)
    named.push_back({"kDialogRooms", kDialogRooms[i].loc, kDialogRooms[i].room});
  for (size_t i = 0; i < kRoomLoopRuleCount; ++i)
    addList(named, "kRoomLoopRules", kRoomLoopRules[i].loc, kRoomLoopRules[i].rooms);
  for (size_t i = 0; i < kAmbienceRowCount; ++i)
    if (kAmbienceRows[i].loc > 0) addList(named, "kAmbienceRows", kAmbienceRows[i].loc, kAmbienceRows[i].rooms);
  for (size_t i = 0; i < kOldCacheRowCount; ++i) {
    const OldCacheRow& r = kOldCacheRows[i];
    if ((r.builder == OldCacheRow::Room || r.builder == OldCacheRow::RoomIf) && r.loc > 0)
      named.push_back({"kOldCacheRows", r.loc, r.room});
  }
  return named;
}

bool hasLocation(int loc) {
  char start[40];
  std::snprintf(start, sizeof start, "/%02d_location_start.scene", loc);
  return std::filesystem::exists(kFolder + start);
}

TEST(RoomTables, EveryRoomATableNamesIsARoomOfTheGameFolder) {
  ASSERT_TRUE(std::filesystem::exists(kFolder + "/01_01.scene")) << kFolder;
  const std::vector<Named> named = roomsTheTablesName();
  ASSERT_GT(named.size(), 100u);
  for (const Named& n : named) {
    // The older sound player keeps rows of a sixth location, which the game does not have.
    if (!hasLocation(n.loc)) {
      EXPECT_TRUE(n.table == "kOldCacheRows" && n.loc == 6) << n.table << " names location " << n.loc;
      continue;
    }
    char scene[32];
    std::snprintf(scene, sizeof scene, "/%02d_%02d.scene", n.loc, n.room);
    EXPECT_TRUE(std::filesystem::exists(kFolder + scene))
        << n.table << " names room " << n.room << " of location " << n.loc << ", which has no " << (scene + 1);
  }
}

}  // namespace
