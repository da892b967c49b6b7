// Location 1's fixture: the texts of the location's dialog lines and the rigs of the two
// people whose scenes need more than the dialog animations. Every line a dialog of the
// location says has a short text here (its voice comes with the location's voices); the
// hero's dialog copy stands on a rig of his own with a right hand for the stake and the
// stake scene's animation, and the administrator has his photograph pose. Room 25's scene
// script and the candelabrum's particle systems stand in the start scene.
#include <map>
#include <string>
#include <vector>

#include "Kit.h"
#include "loc1/Parts.h"
#include "sc-hdr/tables/Dialogs.h"

namespace kit {
namespace loc1 {

namespace {

// The text ids that the location's dialogs say, as ranges (both ends included); the
// comments and lines that the base part tells are not among them.
const std::pair<int, int> kDialogTexts[] = {
    {10204, 10204}, {10207, 10207}, {10210, 10214}, {10217, 10218}, {10223, 10229}, {10241, 10241},
    {10244, 10246}, {10249, 10250}, {10253, 10259}, {10261, 10271}, {10277, 10278}, {10280, 10285},
    {10601, 10612}, {11201, 11205}, {12501, 12503}};

// The rig of the hero's dialog copy: the dialog animations move its first three bones (by
// handle: body, its swing and the mouth), the stake hangs on the right hand.
const std::vector<std::string> kGuy1Bones = {"01_guy_Bip01", "01_guy_Bip01_Spine", "01_guy_rot_01",
                                             "01_guy_Bip01_R_Hand"};

// Invented lines, a few per speaker, said in turn; the first list is for anyone else.
struct SpeakerLines {
  const char* speaker;
  std::vector<const char*> lines;
};
const SpeakerLines kSpeakerLines[] = {
    {"", {"Look at this.", "Hm. Strange.", "Over here!", "Not now, please."}},
    {"01_guy",
     {"I have seen this before.", "Where do these stairs go?", "Let me think.", "That could be useful.",
      "Something is not right here.", "I will find it."}},
    {"05_admin",
     {"The tickets are sold out.", "The office closes at six.", "Ask at the window.", "Keys? I lost mine again.",
      "Do not touch the pictures.", "The director is upstairs."}},
    {"09_director",
     {"Welcome to the old cinema.", "We open tonight.", "Find what was taken.", "The film must go on.",
      "You have until midnight."}},
};

// Who says each text of the location's dialogs: a scene names the speaker of each line; in
// a dialog written call by call it is the person whose lips last began to move (a talk
// animation with a lip layer) before the line.
std::map<int, std::string> speakersOfTexts() {
  std::map<int, std::string> speakers;
  for (const DialogSceneRow& row : kDialogScenes)
    for (const DialogSceneStep& step : row.steps)
      if (step.text > 0 && step.speaker) speakers.emplace(step.text, step.speaker);
  for (const DialogFullRow& row : kDialogFullRows) {
    std::string speaker;
    for (const DialogCall& c : row.calls) {
      if ((c.kind == DialogCall::PersAnim2 || c.kind == DialogCall::PersClear2) && c.pers && c.lip) speaker = c.pers;
      if (c.kind == DialogCall::Line && c.value > 0 && !speaker.empty()) speakers.emplace(c.value, speaker);
    }
  }
  return speakers;
}

// A short line for `text`: the next of its speaker's lines.
std::string inventedLine(const std::string& speaker, std::map<std::string, size_t>& said) {
  const SpeakerLines* own = &kSpeakerLines[0];
  for (const SpeakerLines& l : kSpeakerLines)
    if (*l.speaker && speaker.rfind(l.speaker, 0) == 0) own = &l;
  size_t& n = said[own->speaker];
  return own->lines[n++ % own->lines.size()];
}

}  // namespace

Part partVoices() {
  const float x25 = roomX(25);
  Part part;
  part.rows = {
      {"01_25_base", In::Start, 0, "", nullptr, nullptr, "01_25_base.sc", "", kAt0},
      {"01_25_candle_pe_01", In::Start, 0, "particles", "00_gi_pick", nullptr, nullptr, "", at(x25 - 20, 200, 120)},
      {"01_25_candle_pe_02", In::Start, 0, "particles", "00_gi_pick", nullptr, nullptr, "", at(x25, 200, 120)},
      {"01_25_candle_pe_03", In::Start, 0, "particles", "00_gi_pick", nullptr, nullptr, "", at(x25 + 20, 200, 120)},
  };
  const std::map<int, std::string> speakers = speakersOfTexts();
  std::map<std::string, size_t> said;
  for (const auto& range : kDialogTexts) {
    for (int id = range.first; id <= range.second; ++id) {
      const auto who = speakers.find(id);
      part.strings.push_back({id, inventedLine(who == speakers.end() ? "" : who->second, said)});
    }
  }
  part.files = [](const std::string& folder) {
    writeBoneRig(folder, "01_guy1", kGuy1Bones, {}, true);
    writeBoneRig(folder, "01_guy1_kol", kGuy1Bones, {{"kol", 7.0f}}, false);
    writePropSkeleton(folder, "05_admin_foto.skeleton", {"foto"});
  };
  return part;
}

}  // namespace loc1
}  // namespace kit
