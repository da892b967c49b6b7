// The game interface's fixture: every material, template, font, texture and string that
// the panel of "00_game_interface" names when it is created, and a location start scene
// that holds the interface, the camera, the pointer's and the pick effects' particle
// systems, the hint's effects, the hero and the objects the interface talks to. The
// names are the ones the interface uses; the looks are simple and free.
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "SceneXml.h"

namespace kit {

std::string twoDigits(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

namespace {

// One pass drawn over the panel: unlit, blended by alpha, no depth.
std::string panelPass(const std::string& texture, const std::string& blend = "alpha_blend",
                      const std::string& extraUnit = "") {
  return "        pass\n        {\n"
         "            lighting off\n"
         "            scene_blend " +
         blend +
         "\n"
         "            depth_check off\n"
         "            depth_write off\n"
         "            texture_unit\n            {\n"
         "                texture " +
         texture +
         "\n"
         "                tex_address_mode clamp\n"
         "            }\n" +
         extraUnit + "        }\n";
}

std::string material(const std::string& name, const std::string& passes) {
  return "material " + name + "\n{\n    technique\n    {\n" + passes + "    }\n}\n\n";
}

// The 53 button materials of the panel's menus.
std::vector<std::string> menuItemNames() {
  std::vector<std::string> v = {"menu",    "menu_fx",       "hint",           "hint_fx", "inv_main_bk",
                                "empty",   "inv_help_line", "inv_help_light", "back",    "back_fx",
                                "back_bk", "hintmg",        "hintmg_fx"};
  for (int i = 1; i <= 10; ++i) {
    v.push_back("inv_" + twoDigits(i));
    v.push_back("inv_fx_" + twoDigits(i));
    v.push_back("inv_light_" + twoDigits(i));
    v.push_back("num_" + twoDigits(i - 1));
  }
  return v;
}

std::string materials() {
  std::string s = "// The game interface's panel: buttons, inventory pictures, the hint's effects.\n\n";
  for (const std::string& m : menuItemNames()) {
    // A slot's light is a glow added over the panel: at level 0 (black) it adds nothing, so
    // the objective line under the bottom row shows through it.
    const bool light = m.rfind("inv_light_", 0) == 0;
    std::string passes = light ? panelPass("00_gi_light.png", "add") : panelPass("00_gi_button.png");
    // The back button's second pass carries the sweep that scrolls over it (unit 1).
    if (m == "back")
      passes += panelPass("00_gi_button.png", "add",
                          "            texture_unit\n            {\n"
                          "                texture 00_gi_sweep.png\n"
                          "                tex_address_mode wrap\n"
                          "                colour_op add\n"
                          "            }\n");
    s += material("00_ginterface/menuitems/" + m, passes);
  }
  s += material("00_ginterface/item", panelPass("00_gi_item.png"));
  s += material("00_ginterface/item/help", panelPass("00_inv_101_01.tga"));
  // An item's picture: its base pass, then one pass per part that fades in when found.
  for (int id = 101; id <= 165; ++id) {
    std::string passes = panelPass("00_inv_" + std::to_string(id) + "_01.tga");
    for (int p = 1; p < 6; ++p) passes += panelPass("00_gi_part.png");
    s += material("00_ginterface/item/" + std::to_string(id), passes);
  }
  s += material("pe/help_magic",
                "        pass\n        {\n"
                "            lighting off\n"
                "            scene_blend add\n"
                "            depth_write off\n"
                "            texture_unit\n            {\n"
                "                texture 00_glow.png\n"
                "            }\n"
                "        }\n");
  s += material("interf/border_hint", panelPass("00_panel.png"));
  s += material("interf/border_center_hint", panelPass("00_panel.png"));
  return s;
}

const char* kOverlays =
    "// Templates of the game interface's text and border elements.\n"
    "overlay_element Comment TextArea\n"
    "{\n"
    "    font_name 00_font_01\n"
    "    char_height 0.03\n"
    "    space_width 0.01\n"
    "    alignment center\n"
    "    colour 1 1 1\n"
    "}\n"
    "\n"
    "overlay_element CounterComment TextArea\n"
    "{\n"
    "    font_name 00_font_counter_00\n"
    "    char_height 0.03\n"
    "    alignment center\n"
    "    colour 1 1 0.8\n"
    "}\n"
    "\n"
    "overlay_element HintComment TextArea\n"
    "{\n"
    "    font_name 00_font_02\n"
    "    char_height 0.028\n"
    "    space_width 0.0093\n"
    "    alignment left\n"
    "    colour 1 1 1\n"
    "}\n"
    "\n"
    "overlay_element BasicBorderPanel2 BorderPanel\n"
    "{\n"
    "    width 0.3\n"
    "    height 0.1\n"
    "    material interf/border_center_hint\n"
    "    border_material interf/border_hint\n"
    "    border_size 0.01 0.01 0.013 0.013\n"
    "}\n";

std::string fonts() {
  auto font = [](const std::string& name, const std::string& codePoints) {
    return "font " + name +
           "\n{\n    type truetype\n    source DejaVuSans.ttf\n    size 16\n"
           "    resolution 96\n    code_points " +
           codePoints + "\n}\n\n";
  };
  std::string s = "// The hint's tooltip font and the ten counters' own fonts (each fades on its own).\n";
  s += font("00_font_02", "32-126 160-255 1024-1119");
  for (int i = 0; i < 10; ++i) s += font("00_font_counter_" + twoDigits(i), "32-126");
  return s;
}

// A point emitter that draws no random number: no cone, one speed, one life and the
// default colour, so that a replay's random sequence is the scripts' alone.
std::string steadyEmitter(const std::string& direction, int rate, const std::string& life, const std::string& speed) {
  return "    emitter Point\n    {\n        direction " + direction + "\n        angle 0\n        emission_rate " +
         std::to_string(rate) + "\n        time_to_live " + life + "\n        velocity " + speed + "\n    }\n";
}

std::string particleSystem(const std::string& name, const std::string& material, int size, int quota,
                           const std::string& emitters) {
  const std::string side = std::to_string(size);
  return "particle_system " + name + "\n{\n    material " + material + "\n    particle_width " + side +
         "\n    particle_height " + side + "\n    quota " + std::to_string(quota) + "\n" + emitters + "}\n";
}

// The game interface's effects: the hint's spiral, the pick flight and its bursts. A burst
// spreads by six fixed directions.
std::string particleTemplates() {
  std::string burst;
  for (const char* d : {"1 0 0", "-1 0 0", "0 1 0", "0 -1 0", "0 0 1", "0 0 -1"})
    burst += steadyEmitter(d, 20, "0.5", "20");
  return "// The game interface's effects: the hint's spiral, the pick flight and its bursts.\n" +
         particleSystem("00_gi_help_magic", "pe/help_magic", 10, 60, steadyEmitter("0 0 1", 40, "0.8", "10")) + "\n" +
         particleSystem("00_gi_pick", "00_glow", 8, 50, steadyEmitter("0 0 1", 50, "0.4", "2.5")) + "\n" +
         particleSystem("00_gi_burst", "00_glow", 6, 80, burst);
}

std::string stringEntry(int id, const std::string& text) { return loc::stringXml(id, text); }

// A node of that name with the elements of `body` (XML text) and the script when not empty.
std::string node(const std::string& name, const std::string& body, const std::string& script = "") {
  return sx::nodeText(name, script, [&](sx::Node& n) { n.xml(body); });
}

std::string particleNode(const std::string& name, const std::string& templ) {
  return sx::nodeText(name, "", [&](sx::Node& n) { n.particles(name, templ); });
}

// A responder: an object the interface sends notifies to, answered in tests by the
// test bed's echo script (its parameters: the delay in milliseconds, and an optional
// map "value=answer,value=answer").
std::string responder(const std::string& name) {
  return sx::nodeText(name, "test_echo.sc", [](sx::Node& n) { n.param("echo_delay", "0"); });
}

}  // namespace

// The tooltips the panel asks for (2000 + an item's id over a slot holding it; 2000 + the
// button's id over an empty slot or another button of the panel): every item a location
// gives, by the thing it is.
struct ItemName {
  int item;
  const char* name;
};
const ItemName kItemNames[] = {
    {101, "Ticket"},        {102, "Chest key"},      {103, "Ticket"},         {104, "Room key"},
    {105, "Disk"},          {106, "Crystal"},        {107, "Ladder"},         {108, "Arrow"},
    {109, "Number plate"},  {110, "Mirror shard"},   {111, "Mirror key"},     {112, "Stake"},
    {113, "Dagger"},        {114, "Garlic"},         {115, "Amulet"},         {116, "Bottle"},
    {117, "Picture"},       {118, "Map"},            {119, "Gear"},           {120, "Horn"},
    {121, "Wire cutter"},   {122, "Can"},            {123, "Can"},            {124, "Table leg"},
    {125, "Crowbar"},       {126, "Wing"},           {127, "Root"},           {128, "Bottle"},
    {129, "Flower"},        {130, "Helmet"},         {131, "Potion"},         {132, "Film"},
    {133, "Camera"},        {134, "Tripod"},         {135, "Cloak"},          {136, "Vest"},
    {137, "Fangs"},         {138, "Top hat"},        {139, "Costume"},        {140, "Make-up"},
    {141, "Photo"},         {142, "Capacitor"},      {143, "Chip"},           {144, "Battery"},
    {145, "Key"},           {146, "Book"},           {147, "Coin"},           {148, "Card"},
    {149, "Tea"},           {150, "Engine"},         {151, "Fan"},            {152, "Grating"},
    {153, "Screwdriver"},   {154, "Screw"},          {155, "Disk"},           {156, "Coffee"},
    {157, "Coffee pot"},    {158, "Sugar"},          {159, "Pills"},          {160, "Seal"},
    {161, "Lamp"},          {162, "Ladder"},         {163, "Cable"},          {164, "Pills"},
    {165, "Toy"},
};

static std::string panelTooltips() {
  std::string s = stringEntry(2000, "Menu") + stringEntry(2001, "Hint") + stringEntry(2002, "Objective");
  for (int slot = 3; slot <= 12; ++slot) s += stringEntry(2000 + slot, "Empty slot");
  for (const ItemName& i : kItemNames) s += stringEntry(2000 + i.item, i.name);
  return s;
}

std::string creditsText() {
  const char* const lines[] = {
      "The End", "", "A game of hidden things", "", "Made from scratch by the data kit", "",
      "Rooms", "labelled boxes on tiled floors", "", "The hero", "a grey figure who walks where you click", "",
      "The people he meets", "figures of their own colours", "", "Voices", "tones the kit writes itself", "",
      "Music", "the kit's own chords", "", "Texts", "every line the story shows", "", "Puzzles",
      "ropes, faces, maps, gears, pegs, jigsaws,", "mirrors, wires, cards, pills and signs", "", "Pictures",
      "the loading windows' dusk and moon", "", "Replays", "every chapter played by recorded clicks", "",
      "Tested", "from New game to these lines", "", "", "Thank you for playing", ""};
  static_assert(sizeof lines / sizeof lines[0] == 40, "the finale's block stands right below forty lines");
  std::string t;
  for (std::size_t i = 0; i < sizeof lines / sizeof lines[0]; ++i) t += (i ? "\\n" : "") + std::string(lines[i]);
  return t;
}

// The panel's objectives (strings 7001 to 7057, in order), chosen by the story's progress:
// what the story asks of the player next, in a few words that fit the panel's line. The
// panel's choice skips 7049 (7048 up to step 79, 7050 from step 80), so the kit writes none.
const char* const kObjectives[] = {
    // Location 1: the hall, the box office and the machine upstairs.
    "Go to the hall and talk to the clerk",     // 7001: the start, to the first talk
    "Find the ticket's pieces for the clerk",   // 7002: the torn ticket, rooms 03 and 05
    "Find the room keys for the clerk",         // 7003: the keys, rooms 03 and 05
    "Give the clerk your own ticket",           // 7004: the ticket of a new game
    "Go upstairs and get the machine running",  // 7005: the disks, the crystals, the ropes
    // Location 3: the clock and the mirror.
    "Find the old clock's hands and numbers",  // 7006: then its puzzle
    "Find the mirror's shards and keys",       // 7007
    "Mend the mirror with its shards",         // 7008: the mirror's keys in place
    // Location 1 again: the faces, the store rooms, the director and the map.
    "Talk to the clerk and mend the faces",            // 7009
    "Find stakes, daggers, garlic, amulets, bottles",  // 7010: the store rooms upstairs
    "Help the director and find the map's pieces",     // 7011: the pictures, the map
    "Use the map to find the way out",                 // 7012: the map found
    // Location 2: the crane, the house and the potion.
    "Look at the crane in the yard",                // 7013: the crane's stages 0 to 4
    "Find the crane's seven gears",                 // 7014: then its gears puzzle
    "Fill a can at the barrel for the crane",       // 7015
    "Find the crane's leg and put it on",           // 7016
    "Go to the gate now that the crane works",      // 7017: the crane's ride over it
    "Work the device to open the gate",             // 7018: the rope and pegs
    "Talk to the father in the house",              // 7019: not yet talked to
    "Knock at the door of the house",               // 7020
    "Brew the father's potion and give it to him",  // 7021: the helmet, then the four
    "Take the road to the studio",                  // 7022
    // Location 4: the studio's gate.
    "Talk to the watchman at the gate",  // 7023
    // Location 1's last chapter: the photograph.
    "Talk to the director in the hall",              // 7024
    "Find a film, a camera and a tripod",            // 7025: rooms 03 and 04
    "Find the cloak, vest, fangs, hat and make-up",  // 7026: rooms 13, 15 and 16
    "Take the photo and go to the car",              // 7027: the photograph of room 02
    // Location 4: the generator, the rival and the film.
    "Show the watchman the photo",                  // 7028
    "Talk to the rival on the set",                 // 7029
    "Find capacitors and chips for the generator",  // 7030: then its wires
    "Tell the rival the power is back",             // 7031
    "Find nine batteries for the rival",            // 7032
    "Film the rival's scene, then talk to him",     // 7033
    "Set off for the next town",                    // 7034
    // Location 5: the doctor's house and the flat upstairs.
    "Ring at the doctor's door",                     // 7035
    "Buy the six books and take them to the door",   // 7036: the coins, the counter
    "Find the cards and give them to the doctor",    // 7037: then his cards puzzle
    "Find the ten teas the doctor asks for",         // 7038
    "Find the five little engines for the doctor",   // 7039
    "Sort the pills on the doctor's table",          // 7040
    "Give the doctor his pills",                     // 7041
    "Go up to the woman's flat",                     // 7042: from the doctor's rooms
    "Go into the house and up to the flat",          // 7043: from the street
    "Talk to the woman in the flat",                 // 7044: in the flat
    "Fit the fans, grating and screws in the vent",  // 7045: with the screwdriver
    "Tell the woman the vent is fixed",              // 7046
    "Find the disks and start the computer",         // 7047: then its signs puzzle
    "Make the woman a cup of coffee",                // 7048: the pot, coffee, sugar
    nullptr,                                         // 7049: no step of the story shows it
    // Location 2 again, and location 4's end.
    "Show the father what you brought",            // 7050
    "Find the seals and open the door with them",  // 7051: the father has it
    "Talk to the director on the set",             // 7052
    "Find bulbs and a ladder for the lamps",       // 7053
    "Tell the director the lamps are lit",         // 7054
    "Find the nine toys for the director",         // 7055
    "Bring the toys to the director",              // 7056: all found
    "Bring the director ten cables",               // 7057: then the last scene
};
const int kObjectiveCount = sizeof kObjectives / sizeof kObjectives[0];
static_assert(sizeof kObjectives / sizeof kObjectives[0] == 57, "an objective for each of strings 7001 to 7057");

// The puzzles' rules, which the panel's help button in a puzzle room shows (string 6000 +
// the puzzle's number); location 4 writes its filming puzzle's own (11).
struct PuzzleRule {
  int puzzle;
  const char* text;
};
const PuzzleRule kPuzzleRules[] = {
    {1, "Join each pin on the left to its pin on the right with a rope."},
    {2, "Drag each part of the mechanism to its place."},
    {3, "Put the shards of the mirror back together."},
    {4, "Slide the strips with the arrows until every face is whole."},
    {5, "Put each object on its own silhouette."},
    {6, "Put the pieces of the map together. A click turns a piece: left one way, right the other."},
    {7, "Put each gear on its own peg."},
    {8, "Put the nine parts of the picture into the frame."},
    {9, "Lace the rope through all eight pegs. It is only just long enough."},
    {10, "Click the tiles to turn them until the wires join up."},
    {12, "Remember the large card's picture, then click the small card that shows it."},
    {13, "Click a pill of the kind that the cup shows."},
    {14, "Drag the strips of signs onto the board where their signs match."},
    {15, "Slide every group of pieces one corner on, clockwise."},
};

std::string gameInterfaceStrings() {
  std::string s;
  // Counter numbers, the panel captions and the objectives.
  for (int i = 0; i <= 20; ++i) s += stringEntry(i, std::to_string(i));
  // The objective on Hard (42) and the caption before the first objective (73) are the front
  // end's texts, below.
  s += stringEntry(78, "Back");
  s += stringEntry(79, "Skip");
  // String 657 is also the name entry's Space with Shift (the front end's table, which a
  // game begun from the menus joins, holds it first): a space, before the objective.
  s += stringEntry(657, " ");
  for (int i = 0; i < kObjectiveCount; ++i)
    if (kObjectives[i]) s += stringEntry(7001 + i, kObjectives[i]);
  for (const PuzzleRule& r : kPuzzleRules) s += stringEntry(6000 + r.puzzle, r.text);
  s += stringEntry(67, "Loading");
  s += stringEntry(68, "Click to continue");
  s += tutorialStrings();
  s += panelTooltips();
  s += stringEntry(113, "Continue");
  s += stringEntry(99, creditsText());
  // The menus the game interface opens in a location (the game menu, the options, the
  // credits) and the front end's other texts, after the location's own.
  s += frontEndStrings();
  return s;
}

std::string gameInterfaceNodes() {
  std::string s = node("Camera",
            "      <position x=\"0\" y=\"-700\" z=\"220\"/>\n"
            "      <rotation qx=\"0.62932\" qy=\"0\" qz=\"0\" qw=\"0.777146\"/>\n"
            "      <camera name=\"Camera\" fov=\"45\" aspectRatio=\"1.333333\" projectionType=\"perspective\">\n"
            "        <clipping near=\"5\" far=\"10000\"/>\n"
            "      </camera>\n");
  s += node("00_game_interface", "", "00_ginterface.sc");
  s += node("00_cursor",
            "      <particleSystem name=\"cur_new_loc\" templateName=\"00_cursor_fx\" template=\"00_cursor_fx\"/>\n");
  for (int i = 1; i <= 2; ++i) {
    s += particleNode("00_pick_" + twoDigits(i), "00_gi_pick");
    s += particleNode("00_downexplode_" + twoDigits(i), "00_gi_burst");
    s += particleNode("00_upexplode_" + twoDigits(i), "00_gi_burst");
  }
  s += particleNode("00_help_particle", "00_gi_help_magic");
  s += node("00_help_bbord",
            "      <billboardSet name=\"00_help_bbord\" type=\"point\" origin=\"center\" width=\"60\" height=\"60\" "
            "material=\"00_glow\">\n"
            "        <billboard name=\"00_help_bbord_01\">\n"
            "          <position x=\"0\" y=\"0\" z=\"0\"/>\n"
            "        </billboard>\n"
            "      </billboardSet>\n");
  return s;
}

namespace {

std::string locationScene() {
  sx::Scene scene(
      "The game interface's fixture location: the interface, its camera and effects, the hero and the\n"
      "     objects the interface talks to.");
  scene.stringsXml(gameInterfaceStrings());
  scene.nodesXml(gameInterfaceNodes());
  scene.node("01_guy").type("T_HERO_OBJ").entity("01_guy", "01_guy.mesh");
  for (const char* r : {"01_cam_move", "02_dialogs", "00_loader", "interface", "00_hint", "00_movies", "00_tutorial",
                        "01_items", "journal"})
    scene.nodesXml(responder(r));
  return scene.text();
}

}  // namespace

void writeGameInterface(const std::string& data) {
  writeText(data + "/materials/00_ginterface.material", materials());
  writeText(data + "/overlays/00_ginterface.overlay", kOverlays);
  writeText(data + "/texts/00_ginterface.fontdef", fonts());
  writeText(data + "/particles/00_ginterface.particle", particleTemplates());
  writePanelTextures(data + "/textures");
}

void writeGameInterfaceScene(const std::string& path) { writeText(path, locationScene()); }

}  // namespace kit
