// The string tables of the kit's game folder as a game begun from the menus holds them: the
// menu scene's front end fixture first, then a location's start scene joins it, and the
// first text of a number stays (the game's table is never emptied). The texts the panel
// shows of a location (the counters' digits, the objective line) read as the location
// wrote them, and every puzzle room's help button finds its rules.
#include "sc-hdr/tables/Dialogs.h"
#include "sc-hdr/tables/PanelCaptions.h"
#include "sc-hdr/tables/RoomTables.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kGame = std::string(KRO_BINARY_DIR) + "/loc1";

using Table = std::map<int, std::string>;

// Every text a scene file gives each number, in the file's order.
std::map<int, std::vector<std::string>> allTexts(const std::string& scene) {
  std::map<int, std::vector<std::string>> texts;
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_file(scene.c_str())) << scene;
  for (const pugi::xpath_node& n : doc.select_nodes("//str")) {
    const pugi::xml_node s = n.node();
    texts[s.attribute("id").as_int()].push_back(s.child("en").attribute("data").as_string());
  }
  return texts;
}

// Adds the strings of a scene file to `table`, a number's first text staying.
void join(Table& table, const std::string& scene) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(scene.c_str())) << scene;
  for (const pugi::xpath_node& n : doc.select_nodes("//str")) {
    const pugi::xml_node s = n.node();
    table.emplace(s.attribute("id").as_int(), s.child("en").attribute("data").as_string());
  }
}

TEST(KitStrings, AGameBegunFromTheMenusShowsTheLocationsPanelTextsAndPuzzleRules) {
  Table frontEnd;
  join(frontEnd, kGame + "/00_frontend_fixture.scene");
  ASSERT_FALSE(frontEnd.empty());
  for (int loc = 1; loc <= 5; ++loc) {
    SCOPED_TRACE("location " + std::to_string(loc));
    const std::string start = kGame + "/0" + std::to_string(loc) + "_location_start.scene";
    Table own, joined = frontEnd;
    join(own, start);
    join(joined, start);
    // The counters' numbers are their digits.
    for (int n = 0; n <= 20; ++n) EXPECT_EQ(joined[n], std::to_string(n)) << "string " << n;
    // The objective line: the text before the objective and the objectives, as the location
    // wrote them.
    EXPECT_EQ(joined[657], own[657]);
    // On Hard the line is string 42 alone; before its first objective it is string 73.
    for (int n : {42, 73}) {
      EXPECT_FALSE(joined[n].empty()) << "string " << n;
      EXPECT_EQ(joined[n], own[n]) << "string " << n;
    }
    // The panel never shows 7049 (it goes from 7048 to 7050), and the kit has no text for it.
    EXPECT_FALSE(own.count(7049)) << "string 7049 has a text";
    for (int n = 7001; n <= 7057; ++n) {
      if (n == 7049) continue;
      ASSERT_TRUE(own.count(n)) << "string " << n;
      EXPECT_EQ(joined[n], own[n]) << "string " << n;
    }
    // The rules of each puzzle of the location (string 6000 + its number).
    for (const MiniGameRoom& r : kMiniGameRooms) {
      if (r.loc != loc) continue;
      const auto rules = joined.find(6000 + r.number);
      if (rules == joined.end()) {
        ADD_FAILURE() << "no rules for puzzle " << r.number << " of room " << r.room;
        continue;
      }
      EXPECT_GT(rules->second.size(), 10u) << "puzzle " << r.number << ": \"" << rules->second << "\"";
    }
  }
}

// A number has one text wherever the game reads it: a second text in a location's start scene
// never shows (the first stays), and neither does a location's text of a number that the
// front end gives too, in a game begun from the menus.
TEST(KitStrings, EachNumberHasOneTextInTheMenusAndEveryLocation) {
  const auto frontEnd = allTexts(kGame + "/00_frontend_fixture.scene");
  for (const auto& [id, texts] : frontEnd)
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 1u) << "front end, string " << id;
  for (int loc = 1; loc <= 5; ++loc) {
    SCOPED_TRACE("location " + std::to_string(loc));
    for (const auto& [id, texts] : allTexts(kGame + "/0" + std::to_string(loc) + "_location_start.scene")) {
      const std::set<std::string> distinct(texts.begin(), texts.end());
      EXPECT_EQ(distinct.size(), 1u) << "string " << id << ": \"" << texts.front() << "\" and \"" << texts.back()
                                     << "\"";
      const auto menus = frontEnd.find(id);
      if (menus != frontEnd.end()) {
        EXPECT_EQ(menus->second.front(), texts.front()) << "string " << id << " of the front end and the location";
      }
    }
  }
}

// The objective line of locations 2 to 5 at a step of the story names what the step waits on:
// the person to talk to or the things to find, as the location's scenario and zones ask.
TEST(KitStrings, TheObjectivesOfLocations2To5NameWhatTheStoryWaitsOn) {
  struct Step {
    int location, progress;
    const char* variable;  // a story variable that is non-zero, or null
    int crane;             // at progress 25: the crane's stage
    const char* word;
  };
  const Step steps[] = {
      {3, 11, nullptr, 0, "clock"},
      {3, 12, nullptr, 0, "shards"},
      {2, 25, nullptr, 1, "gears"},
      {2, 25, nullptr, 2, "barrel"},
      {2, 25, nullptr, 3, "leg"},
      {2, 25, nullptr, 4, "gate"},
      {2, 26, nullptr, 0, "device"},
      {2, 27, nullptr, 0, "door"},
      {2, 28, nullptr, 0, "father"},
      {2, 28, "02_06_dad", 0, "potion"},
      {4, 46, nullptr, 0, "rival"},
      {4, 47, nullptr, 0, "generator"},
      {4, 48, nullptr, 0, "rival"},
      {4, 49, nullptr, 0, "batteries"},
      {4, 50, nullptr, 0, "film"},
      {5, 60, nullptr, 0, "door"},
      {5, 63, nullptr, 0, "cards"},
      {5, 65, nullptr, 0, "tea"},
      {5, 66, nullptr, 0, "engines"},
      {5, 67, nullptr, 0, "pills"},
      {5, 68, nullptr, 0, "pills"},
      {5, 73, nullptr, 0, "woman"},
      {5, 74, nullptr, 0, "computer"},
      {5, 75, nullptr, 0, "coffee"},
      {2, 80, nullptr, 0, "father"},
      {2, 80, "02_06_dad2", 0, "seals"},
      {4, 82, nullptr, 0, "director"},
      {4, 83, nullptr, 0, "bulbs"},
      {4, 83, "04_08_lamps", 0, "director"},
      {4, 84, nullptr, 0, "toys"},
      {4, 84, "item165", 0, "director"},
      {4, 85, nullptr, 0, "cables"},
  };
  Table frontEnd;
  join(frontEnd, kGame + "/00_frontend_fixture.scene");
  const auto lower = [](std::string t) {
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    return t;
  };
  for (const Step& s : steps) {
    SCOPED_TRACE("progress " + std::to_string(s.progress) + (s.variable ? std::string(" with ") + s.variable : ""));
    int text = 0;
    if (s.progress == 25) {
      text = kCraneCaptions[s.crane];
    } else {
      const PanelCaptionRow* row = findPanelCaptionRow(s.progress);
      ASSERT_NE(row, nullptr);
      text = row->text;
      if (s.variable) {
        ASSERT_NE(row->variable, nullptr);
        ASSERT_STREQ(row->variable, s.variable);
        text = row->otherText;
      }
    }
    Table joined = frontEnd;
    join(joined, kGame + "/0" + std::to_string(s.location) + "_location_start.scene");
    EXPECT_NE(lower(joined[text]).find(s.word), std::string::npos)
        << "string " << text << ": \"" << joined[text] << "\" does not say " << s.word;
  }
}

// Every dialog line of location 4 (each number of its voice list but the hero's comments
// 10001 to 10004, which every location shares with location 1) has a text of its own: no
// two lines say the same words, as one text cycled over the lines would make the watchman say
// the rival's.
TEST(KitStrings, EachDialogLineOfLocation4HasItsOwnText) {
  const auto texts = allTexts(kGame + "/04_location_start.scene");
  std::map<std::string, int> saidBy;
  int lines = 0;
  for (const VoiceRange& r : dialogVoices(4)) {
    for (int id = std::max(r.first, 10005); id <= r.last; ++id) {
      const auto t = texts.find(id);
      if (t == texts.end()) {
        ADD_FAILURE() << "no text for line " << id;
        continue;
      }
      ++lines;
      const std::string& text = t->second.front();
      EXPECT_FALSE(text.empty()) << "line " << id;
      const auto [at, fresh] = saidBy.emplace(text, id);
      EXPECT_TRUE(fresh) << "lines " << at->second << " and " << id << " both say \"" << text << "\"";
    }
  }
  EXPECT_GT(lines, 90);
}

}  // namespace
