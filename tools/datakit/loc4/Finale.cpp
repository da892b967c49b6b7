// Location 4's end: the director's zone in room 02 with the persons of its scene, the father's
// live picture in room 28 (shown by the view of room 26's camera) with its black smoke, and the
// finale in room 25: its scene object, the bride's clappers, the shadow, the transformed hero,
// the credits' overlays and text, and the camera's path. The rival, the bride and the hero's
// double are given here before the zones' rows of the same names: the bride on a rig with her
// hands' bones, the rival and the double with the scene's animations.
#include <string>
#include <vector>

#include "Kit.h"
#include "Loc45Looks.h"
#include "LocRows.h"
#include "Replays.h"
#include "loc4/Lines.h"

namespace kit {
namespace loc {
namespace {

using namespace loc45;

constexpr int kLoc = 4;
constexpr float kContinueX = 0.5f, kContinueY = 0.385f;  // the main menu's Continue

const std::vector<std::string> kBrideBones = {"02_bride_Bip01", "02_bride_Bip01_Spine", "02_bride_rot_01",
                                              "02_bride_Bip01_L_Hand", "02_bride_Bip01_R_Hand"};
const std::vector<std::string> kDoubleBones = {"01_guy_Bip01", "01_guy_Bip01_Spine", "01_guy_rot_01",
                                               "01_guy_Bip01_R_Hand"};
// The rival's rig is the filming puzzle's (its head carries the mask); the zones' idles and walk
// and the scene's animations come from a file on the same bones.
const std::vector<std::string> kRivalBones = {"06_rival_Bip01", "06_rival_Bip01_Spine", "06_rival_rot_01",
                                              "06_rival_Bip01_Head"};
const std::vector<std::string> kQuilBones = {"01_guy_quil_Bip01", "01_guy_quil_Bip01_Spine", "01_guy_quil_rot_01"};

// The scene's own animations of the persons on the prop's mesh, from a file of their own whose
// names no other file of the persons uses.
constexpr const char* kSceneSkeleton = "45_finale.skeleton";
const char* const kScenePersonAnimations =
    keep(std::string(kPersonAnimations) +
         ",45_finale.skeleton:fear,45_finale.skeleton:static_e,45_finale.skeleton:bite,45_finale.skeleton:bite_rot/1");

// A person of the scene on the prop's mesh, with the persons' animations and the scene's.
Row scenePerson(const char* name, float x) {
  return {name,    In::Cast, 0,  "T_ANIM_OBJ",  "00_chest.mesh",
          nullptr, nullptr,  "", at(x, 600, 0), kScenePersonAnimations};
}

std::string overlays() {
  return "// The finale's credits: the lines, and the block shown right below them.\n"
         "overlay TextLinesOverlayCredits\n{\n    zorder 400\n"
         "    overlay_element TextPanelCredits Panel\n    {\n        metrics_mode relative\n"
         "        left 0\n        top 0\n        width 1\n        height 1\n"
         "        overlay_element LineCredits TextArea\n        {\n            metrics_mode relative\n"
         "            left 0.22\n            top 1\n            width 0.6\n            height 0.025\n"
         "            font_name 00_font_03\n            char_height 0.025\n"
         "            space_width 0.0083\n            colour 1 1 1\n"
         "        }\n    }\n}\n\n"
         "overlay CreditsAddOverlay\n{\n    zorder 401\n"
         "    overlay_element CreditsAddContainer Panel\n    {\n        metrics_mode relative\n"
         "        left -0.03\n        top 1\n        width 1\n        height 0.2\n    }\n}\n";
}

void writeFiles(const std::string& folder) {
  writePropSkeleton(folder, kSceneSkeleton, {"fear", "static_e", "bite", "bite_rot"});
  writeBoneRig(folder, "06_rival_fin", kRivalBones,
               {{"staticw", 2.0f}, {"sstatic", 2.0f}, {"walk", 1.0f}, {"fear", 1.0f}, {"static_e", 1.0f},
                {"bite", 1.0f}, {"bite_rot", 1.0f}},
               false);
  writeBoneRig(folder, "02_bride_fin", kBrideBones, {}, true);
  writeBoneRig(folder, "02_bride_fin_anims", kBrideBones,
               {{"sstatic", 2.0f}, {"walk", 1.0f}, {"hlop", 1.0f}, {"hlope", 1.0f}}, false);
  writeBoneRig(folder, "01_guy1_fin", kDoubleBones,
               {{"walk", 1.0f}, {"fear", 1.0f}, {"static_e", 1.0f}, {"bite", 1.0f}, {"bite_rot", 1.0f}}, false);
  writeBoneRig(folder, "01_guy_quil", kQuilBones, {}, true);
  writeBoneRig(folder, "01_guy_quil_anims", kQuilBones, {{"static_rot", 1.0f}}, false);
  writeCamRigPath(folder, "04_25_anim_cam_go.skeleton", "go", 3.0f);
  std::string m = "// The father's picture and the finale's shadow.\n\n";
  for (const char* name : {"04_28_dad", "04_25_shadow"}) {
    m += pictureMaterial(name, std::string(name) + ".png");
    flatPicture(folder + "/" + name + ".png", Rgba{128, 128, 128, 255});
  }
  writeText(folder + "/04_finale.material", m);
  writeText(folder + "/04_finale.overlay", overlays());
  // Short voices for the lines of the scenes' dialogs.
  for (const Line& l : sceneLines())
    writeVoiceWithLevels(folder + "/" + std::to_string(l.first) + ".ogg", 0.3, 330, 0.0);
  // The main menu's Continue, held as a player holds the button, and the click that takes the
  // loading window away, for a game continued from a profile saved at the finale.
  using replay::Act;
  const std::vector<replay::Step> steps = {
      {2000, Act::Move, nullptr, kContinueX, kContinueY},
      {200, Act::Press, nullptr, kContinueX, kContinueY},
      {300, Act::Release, nullptr, kContinueX, kContinueY},
      // The loading window's click, once the loader's fade is over.
      {4000, Act::Click, nullptr},
  };
  writeText(folder + "/04_finale_continue.game.env",
            replay::gameEnv(steps, [](const std::string&, float&, float&) { return false; }));
}

// The persons that the zone helpers' part also names: these rows come first.
Part cast() {
  return Part{{
                  {"06_rival", In::Cast, 0, "T_ANIM_OBJ", "06_rival.mesh", nullptr, nullptr, "", at(0, 600, 0),
                   "06_rival_dlg.skeleton:dlg1,06_rival_dlg.skeleton:dlg2,06_rival_fin.skeleton:staticw,"
                   "06_rival_fin.skeleton:sstatic,06_rival_fin.skeleton:walk:250:4,06_rival_fin.skeleton:fear,"
                   "06_rival_fin.skeleton:static_e,06_rival_fin.skeleton:bite,06_rival_fin.skeleton:bite_rot/1"},
                  {"02_bride", In::Cast, 0, "T_ANIM_OBJ", "02_bride_fin.mesh", nullptr, nullptr, "", at(0, 600, 0),
                   "02_bride_fin_anims.skeleton:sstatic,02_bride_fin_anims.skeleton:walk:250:4,"
                   "02_bride_fin_anims.skeleton:hlop,02_bride_fin_anims.skeleton:hlope"},
                  {"01_guy1", In::Cast, 0, "T_ANIM_OBJ", "01_guy1.mesh", nullptr, nullptr, "", at(-400, 300, 0),
                   "01_guy1_kol.skeleton:kol,01_guy1_fin.skeleton:walk:250:4,01_guy1_fin.skeleton:fear,"
                   "01_guy1_fin.skeleton:static_e,01_guy1_fin.skeleton:bite,01_guy1_fin.skeleton:bite_rot/1"},
              },
              {},
              {}};
}

std::vector<Row> rows() {
  const float x25 = roomX(25), x28 = roomX(28);
  std::vector<Row> r = {
      scenePerson("09_director", -300),
      scenePerson("03_mom", -200),
      scenePerson("04_dad", -100),
      {"01_guy_quil", In::Cast, 0, "T_ANIM_OBJ", "01_guy_quil.mesh", nullptr, nullptr, "", at(x25, 250, 0),
       "01_guy_quil_anims.skeleton:static_rot/1"},
      // Room 02: the director's zone.
      zone("04_02_az_director", 2, -60, "04_02_az_director.sc"),
      // Room 25: the finale, the clappers, the shadow.
      {"04_25_base", In::Start, 0, "", nullptr, nullptr, "04_25_base.sc", "", kAt0},
      thing("04_25_hlop_01", 25, -40),
      thing("04_25_hlop_02", 25, 40),
      {"04_25_shadow", In::Dyn, 25, "", "00_box.mesh", "04_25_shadow", nullptr, "", box(x25, 150, 100, 6, 0.05f, 4)},
      // Room 26: what its camera shows into the father's picture.
      thing("04_26_stage", 26, 0),
      {"04_26_view", In::Static, 26, "camera", "04_26_Camera01", nullptr, nullptr, "", at(roomX(26), 0, 0)},
      // Room 28: the picture and the smoke in front of it.
      {"04_28_dad", In::Static, 28, "", "00_box.mesh", "04_28_dad", nullptr, "", box(x28, 300, 100, 4, 0.05f, 3)},
      {"04_28_dad_smoke_black", In::Start, 0, "particles", "00_gi_pick", nullptr, nullptr, "", at(x28, 250, 40)},
  };
  // The finale's cameras of room 25, the dialogs' and its own cuts.
  for (const char* cam : {"04_25_Camera02", "04_25_Camera03", "04_25_Camera04", "04_25_Camera05", "04_25_Camera06"})
    r.push_back(roomCamera(cam, 25));
  for (int room : {2, 25, 26, 28})
    for (const Row& b : roomBasics(kLoc, room)) r.push_back(b);
  return r;
}

Part finale() {
  Part p{rows(), {{99, creditsText()}}, writeFiles};
  for (const Line& l : sceneLines()) p.strings.push_back({l.first, l.second});
  return p;
}

const RegisterPart kCast(kLoc, 50, &cast);
const RegisterPart kFinale(kLoc, 400, &finale);

}  // namespace

// The director calls for action as the double takes its place; at the finale the hero meets
// his father, the rival owns up, and the father's bite ends it (the dialogs in the order the
// finale plays them: 4043, 4045, 4044, 4046, 4047, then 4053 and 4054). The finale's lines
// stay within the 35 characters of its one-line subtitles.
const std::vector<Line>& sceneLines() {
  static const std::vector<Line> lines = {
      {40237, "Everyone in place? Lights, and action!"},
      {40319, "So you found your way to me, son."},
      {40320, "Father? They told me you were lost."},
      {40308, "And why is he here with you?"},
      {40309, "I only did what your father asked."},
      {40310, "So you led me here from the start."},
      {40305, "I was never lost. I was waiting."},
      {40306, "Waiting for what?"},
      {40307, "For you to be ready."},
      {40311, "The films were to bring you home."},
      {40312, "Every scene was his idea."},
      {40313, "Then the whole story was about me."},
      {40314, "It always was."},
      {40315, "What happens now?"},
      {40316, "Now we play the last scene."},
      {40317, "I am not afraid of you."},
      {40318, "You will not be, for long."},
      {40321, "Come closer, my son."},
      {40322, "Welcome to the family."},
  };
  return lines;
}
}  // namespace loc
}  // namespace kit
