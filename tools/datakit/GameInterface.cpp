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
    std::string passes = panelPass("00_gi_button.png");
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

std::string gameInterfaceStrings() {
  std::string s;
  // Counter numbers, the panel captions and the objectives.
  for (int i = 0; i <= 20; ++i) s += stringEntry(i, std::to_string(i));
  s += stringEntry(42, "Find the hidden objects");
  s += stringEntry(73, "Objective");
  s += stringEntry(78, "Back");
  s += stringEntry(79, "Skip");
  s += stringEntry(657, "Objective: ");
  for (int i = 7001; i <= 7057; ++i) s += stringEntry(i, "step " + std::to_string(i - 7000));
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
