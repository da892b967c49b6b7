// Read-outs of the inner state of a few scripts, for the tests where what the game shows
// (variables, overlays, material passes, saves, the log) does not tell it. Each looks the
// scene object up by name and answers the stated value when the object is missing or runs
// another script. No script class is declared here: tests include this header in place of
// the scripts' own.
#pragma once

#include "sc-hdr/tables/LocationSounds.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class PlayThreads;

namespace readout {

// The game interface's play threads (ginterface/PlayThreads.h); null without it.
PlayThreads* playThreads(const std::string& object = "00_game_interface");
// The game interface's flags: its threads started (the loader's first 555), the panel and
// the inventory hidden (68 / 69), the panel taking clicks; -1 without it.
int gameInterfaceStarted(const std::string& object = "00_game_interface");
int interfaceHidden(const std::string& object = "00_game_interface");
int panelActive(const std::string& object = "00_game_interface");

// The location loader ("00_loader"): its fade (0 idle, 1 fading in, 2 fading out; -1
// without the loader) and whether its fade timer still runs.
int loaderFadeState(const std::string& object = "00_loader");
bool loaderFadeTimerRunning(const std::string& object = "00_loader");
// The pulse of the loading window's continue button and the fade's alpha (NaN without the
// loader), and the fade's acceleration (-1 without it).
float loaderButtonPulse(const std::string& object = "00_loader");
float loaderAlpha(const std::string& object = "00_loader");
int loaderAccel(const std::string& object = "00_loader");

// Whether the fade-in of a zone that shows a picture by fading it in (04_08_az_lamps,
// 05_10_az_grating) is running; false for any other object.
bool zoneFadeInRunning(const std::string& object);
// The id of that fade-in's timer (on the zone's own object); 0 without one.
int zoneFadeInTimer(const std::string& object);

// The status line (00_minigame_interf): the last number it heard, its text's animation
// progress 0..1 and its animation timer (0 when none); none without it.
struct StatusLineState {
  int lastParam = 0;
  float progress = 0;
  int timer = 0;
};
std::optional<StatusLineState> statusLine(const std::string& object = "00_minigame_interf");
// The hint box (00_hint): its alpha 0..1, its fade timer and the pending one-shot of the
// last show request (0 when none), and the text it shows; none without it.
struct HintBox {
  float alpha = 0;
  int alphaTimer = 0;
  int showTimer = 0;
  int textId = 0;
};
std::optional<HintBox> hintBox(const std::string& object = "00_hint");

// A room's exit zone (00_exit): the object that asked it for the way out (0 none); a
// trigger zone (00_trigger): whether it has opened (1) or not (0). -1 without the script.
int exitRequester(const std::string& object);
int triggerOpened(const std::string& object);

// The logo sequence (00_logo): its step, the picture it is at (1, 2, ... the still
// pictures), its phase (0 the still pictures, 1 the 3D logo before the flash's peak, 2 after
// it, 3 the final hold) and its fade 0..1; none without the script.
enum class LogoStep { kNext, kFadeIn, kHold, kFadeOut, kAnimating, kOther };
struct LogoSequence {
  LogoStep step = LogoStep::kOther;
  int picture = 0;
  int phase = 0;
  float fade = 0;
};
std::optional<LogoSequence> logoSequence(const std::string& object = "00_logo");
// The title card's size and height (00_title's parameters "size" and "pos_y"); NaN without it.
float titleSize(const std::string& object = "00_title");
float titlePosY(const std::string& object = "00_title");

// The ropes board (01_17_base): whether every rope hangs where it must, and the layout it
// was dealt (-1 without the board).
bool ropesSolved(const std::string& object = "01_17_base");
int ropesLayout(const std::string& object = "01_17_base");

// Location 1's boards, one entry a piece (empty without the board): the ropes board's pins
// where it holds them (01_17_base, board units), the faces board's strips and the strips
// sliding in (01_18_base, object handles) and the face each strip shows, and whether each of
// the map's pieces (01_19_base, on "01_19_rectbk") and of the silhouettes (01_21_base) is
// in its place (1) or not (0).
std::vector<std::array<float, 3>> ropesPins(const std::string& object = "01_17_base");
std::vector<int> faceStrips(const std::string& object = "01_18_base");
std::vector<int> faceStripsIncoming(const std::string& object = "01_18_base");
std::vector<int> facesShown(const std::string& object = "01_18_base");
std::vector<int> mapPiecesPlaced(const std::string& object = "01_19_rectbk");
std::vector<int> silhouettesPlaced(const std::string& object = "01_21_base");

// Location 1's room scenes: room 25's scene timer and light stage (01_25_base; -1 without
// it) and room 27's zoom of the photograph (01_27_base: stage 0 waiting, 1 zooming,
// 2 holding, 3 the last second; its progress and timer); none without it.
int room25SceneTimer(const std::string& object = "01_25_base");
int room25LightStage(const std::string& object = "01_25_base");
struct PhotoZoom {
  int stage = 0;
  float t = 0;
  int timer = 0;
};
std::optional<PhotoZoom> room27Zoom(const std::string& object = "01_27_base");

// Location 2's clip of room 08 (02_08_az_clip): its place (1 or 2), whether it slides and
// how far the slide is (0 to 1); none without it.
struct ClipSlide {
  int position = 0;
  int moving = 0;
  float progress = 0;
};
std::optional<ClipSlide> clipSlide(const std::string& object = "02_08_az_clip");

// Location 2's boards: the side place of each part of the jigsaw (02_13_base; x and z) and
// where each peg stands on its track (02_12_base on "02_12_rectbk", 0..1).
std::vector<std::array<float, 2>> jigsawSidePlaces(const std::string& object = "02_13_base");
std::vector<float> pegPositions(const std::string& object = "02_12_rectbk");

// A walk zone's settings (01_wp.sc) as its parameters gave them; none without the script.
struct WalkZoneSettings {
  int walkToCursor = 0;
  int setStartPersPos = 0;
  int hasRotation = 0;
  int notifyParam = 0;
  int notifyTarget = 0;  // object handles; 0 none
  int walker = 0;
  std::array<float, 3> target{}, rotation{};
};
std::optional<WalkZoneSettings> walkZone(const std::string& object);
// The one-shot timer of location 1's administrator zone (01_12_az_admin) after the
// administrator's arrival: 0 when it does not run; -1 without the script.
int adminArrivalTimer(const std::string& object = "01_12_az_admin");

// The ride of location 1's car (01_20_bk): the location it is headed for (0 none yet) and
// its step (-1 idle); -2 without the script.
int rideTargetLocation(const std::string& object = "01_20_bk");
int rideStep(const std::string& object = "01_20_bk");

// What the random streams drive: a flickering light's rate (01_09_vlight), a glow's
// flicker alpha (00_billbord_depth_glow), room 25's flicker speed (01_25_base), the material
// the sparkle (01_02_sparkle) shows; NaN or none without the script.
float vlightRate(const std::string& object);
float glowFlickerAlpha(const std::string& object);
float room25FlickerSpeed(const std::string& object = "01_25_base");
std::optional<std::string> sparkleMaterial(const std::string& object = "01_02_sparkle");

// The location sound player (00_movies.sc on "00_movies"): its cache in order, and whether
// its fade timer runs; empty and false without it.
std::vector<MovieSound> movieSounds(const std::string& object = "00_movies");
bool movieFadeTimerRunning(const std::string& object = "00_movies");
// The older sound player (_00_movies.sc on "00_movies"): the cache entry of a sound number's
// index (null without the player or past the cache), the last sound it played and its room.
const OldSoundEntry* oldSoundEntry(int index, const std::string& object = "00_movies");
int oldSoundLastPlayed(const std::string& object = "00_movies");
int oldSoundRoom(const std::string& object = "00_movies");

// The dialog player (02_dialogs): the dialog it plays (0 none) and the steps it has left
// (-1 without the player), and a voice's place in its cache (-1 when not cached; `length`
// := the voice's length).
int dialogId(const std::string& object = "02_dialogs");
int dialogSteps(const std::string& object = "02_dialogs");
int dialogVoiceCached(int voice, int& length, const std::string& object = "02_dialogs");

}  // namespace readout
