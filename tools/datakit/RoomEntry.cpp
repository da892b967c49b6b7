// The room entry's fixture: a location 1 scene with rooms 1, 2, 12 and 24 and a location
// 4 scene with rooms 2, 3 and 25, each room with its camera 01 (a field of view of its
// own), the location's room lights, the dialog backdrops of location 1 room 24 and
// location 4 room 25, and the director; and the hint's texts. One backdrop of room 24 is
// left out on purpose. The names are the ones the camera manager and the hint use.
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "SceneXml.h"

namespace kit {
namespace {

std::string light(const std::string& name) {
  const char* type = name.find("Spot") != std::string::npos     ? "spot"
                     : name.find("Direct") != std::string::npos ? "directional"
                                                                : "point";
  return "    <node name=\"" + name + "\">\n      <position x=\"0\" y=\"0\" z=\"300\"/>\n      <light name=\"" + name +
         "\" type=\"" + type + "\"/>\n    </node>\n";
}

// A flat box standing for a backdrop, a light card or a character.
std::string box(const std::string& name, int x) {
  return "    <node name=\"" + name + "\">\n      <position x=\"" + std::to_string(x) +
         "\" y=\"0\" z=\"0\"/>\n      <scale x=\"0.5\" y=\"0.1\" z=\"0.5\"/>\n      <entity name=\"" + name +
         "\" meshFile=\"00_box.mesh\"/>\n    </node>\n";
}

// "LL_GG_" and each name after it.
std::vector<std::string> group(const std::string& prefix, const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& n : names) out.push_back(prefix + n);
  return out;
}

std::string location(int loc, const std::vector<std::pair<std::string, float>>& cameras,
                     const std::vector<std::vector<std::string>>& lights, const std::vector<std::string>& boxes) {
  std::string s;
  int x = -200;
  for (const auto& c : cameras) {
    s += roomCameraNode(c.first, static_cast<float>(x), c.second);
    x += 60;
  }
  for (const auto& g : lights)
    for (const std::string& l : g) s += light(l);
  x = -300;
  for (const std::string& b : boxes) {
    s += box(b, x);
    x += 40;
  }
  return sceneText(
      "Room entry: the rooms of location " + std::to_string(loc) + " with their cameras, lights and backdrops.", s);
}

// Location 1's room lights, as the camera manager hides and shows them.
std::vector<std::vector<std::string>> location1Lights() {
  const std::vector<std::string> plain = {"Spot01", "Spot02", "Direct01"};
  return {group("01_01_", plain),
          group("01_02_", plain),
          group("01_06_", plain),
          group("01_09_", plain),
          group("01_12_", plain),
          group("01_13_", {"Spot01", "Spot02", "Direct01", "Direct02"}),
          group("01_25_", {"Omni01", "Spot01"})};
}

}  // namespace

void writeRoomEntryScenes(const std::string& folder) {
  // Room 24's backdrops without "svet2".
  writeText(folder + "/re_location1.scene",
            location(1,
                     {{"01_01_Camera01", 40},
                      {"01_02_Camera01", 50},
                      {"01_12_Camera01", 55},
                      {"01_24_Camera01", 35},
                      {"01_24_Camera02", 30}},
                     location1Lights(),
                     group("01_24_", {"rectdlg1", "svet1", "rectdlg1b", "svet1b", "rectdlg2", "rectdlg2b", "svet2b"})));
  std::vector<std::string> boxes4 =
      group("04_25_", {"bk1", "svet1", "bk1bl", "svet1bl", "bk1br", "svet1br", "bk2", "svet2", "bk3"});
  writeText(
      folder + "/re_location4.scene",
      location(4,
               {{"04_02_Camera01", 42},
                {"04_03_Camera01", 48},
                {"04_25_Camera01", 58},
                {"04_25_Camera04", 30},
                {"04_25_Camera05", 30},
                {"04_25_Camera06", 30},
                {"04_25_Camera07", 30}},
               {group("04_01_", {"Direct01", "Direct02", "Spot01", "Spot02"}),
                group("04_02_", {"Direct01", "Direct02", "Spot01", "Direct01_L", "Direct02_L", "Spot01_L", "Spot02_L"}),
                group("04_03_", {"Spot01", "Direct01", "Direct02", "Direct01_L", "Direct02_L", "Spot01_L", "Spot02_L"}),
                group("04_25_", {"Fin_Direct01", "Fin_Direct02", "Fin_Spot01", "Fin_Spot02"})},
               boxes4));
  // The director, whom location 1 hides at every room entry.
  writeText(folder + "/re_director.scene", sceneText("Room entry: the director.", box("09_director", 200)));
  // The hint's texts: one line, and one of two lines at 60 characters.
  sx::Scene hints("The hint's texts.");
  hints.string(501, "To the hall");
  hints.string(502, "A long way down the stairs, past the porter's lodge and out into the rain");
  hints.nodes();
  writeText(folder + "/re_hint_texts.scene", hints.text());
}

namespace {

// The nodes of location 1's room entry; with `persons`, the director and recording
// stand-ins of the two character zones of room 2 and of room 25's scene script as well
// (beside the persons, the location's own scene script is there).
std::string location1EntryNodes(bool persons) {
  std::string s;
  for (const auto& g : location1Lights())
    for (const std::string& l : g) s += light(l);
  if (persons) s += box("09_director", 200);
  // In location 1's own fixture every room from 03 on stands apart, room 05 at x 5000.
  s += roomCameraNode("01_05_Camera01", persons ? 300 : 5000, 45);
  std::vector<const char*> names;
  if (persons) names = {"01_02_az_admin", "01_02_az_director", "01_25_base"};
  for (const char* name : names)
    s += std::string("    <node name=\"") + name +
         "\" script=\"test_echo.sc\">\n      <params>\n        <param name=\"echo_delay\" "
         "value=\"100000000\"/>\n      </params>\n    </node>\n";
  return s;
}

}  // namespace

std::string roomEntryNodesOfLocation1() { return location1EntryNodes(true); }

std::string roomEntryNodesBesideThePersons() { return location1EntryNodes(false); }

}  // namespace kit
