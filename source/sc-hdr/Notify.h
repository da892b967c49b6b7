// The notify protocol of the game: the scene objects that scripts notify by name, and the
// numbers each of them accepts, named once by what they mean to that receiver. A number
// that only one script and its own answers use stays in that script.
#pragma once

namespace notify {

// The receivers every location has.
inline constexpr const char* kGameInterface = "00_game_interface";
inline constexpr const char* kCamMove = "01_cam_move";
inline constexpr const char* kLoader = "00_loader";
inline constexpr const char* kTutorial = "00_tutorial";
inline constexpr const char* kHint = "00_hint";
inline constexpr const char* kMovies = "00_movies";
inline constexpr const char* kInterface = "interface";

// To "00_game_interface".
namespace gi {
constexpr int kCounted = 777;         // the sender was clicked, taken or used: its play threads count it
constexpr int kRoomReady = 555;       // the loader: the location's scene is in (the first starts the threads)
constexpr int kPictureShown = 550;    // the loader: a loading picture was shown before the 555
constexpr int kHideInterface = 68;    // hide the panel and the inventory
constexpr int kShowInterface = 69;    // show them again
constexpr int kCloseUpEntered = 300;  // a close-up opened (the sender is its zone)
constexpr int kCloseUpLeft = 301;     // the current close-up closed
constexpr int kBack = 999;            // as the panel's back button: leave the close-up's puzzle
constexpr int kRestartIdle = 89;      // a character zone restarted its person's idle cycle
// The answers a waiting task of the scenario hears: 151, 152, 153, ... from the object it
// waits for.
constexpr int kAnswer1 = 151;
constexpr int kAnswer2 = 152;
constexpr int kAnswer3 = 153;
constexpr int kAnswer4 = 154;
constexpr int kAnswer5 = 155;
// The second set of answers: 161, 162, ...
constexpr int kAnswer11 = 161;
constexpr int kAnswer12 = 162;
// The answer before the first: a zone passes the scenario's 149 back.
constexpr int kAnswer0 = 149;
}  // namespace gi

// To "01_cam_move" (delivered at once, not queued).
namespace cam {
constexpr int kRoomMove = 80000;     // + room × 100 + camera: fade over to that room
constexpr int kExitMove = 8000;      // + room × 100 + camera: the exit zones' move
constexpr int kSetCamera = 50000;    // + room × 100 + camera: that camera at once
constexpr int kCamInRoom = 6100;     // + camera: a camera of the current room
constexpr int kCamInRoomEnd = 6700;  // end (exclusive) of the camera-in-room values
constexpr int kTurnLeft = 7770;
constexpr int kTurnRight = 7771;
constexpr int roomMove(int room, int camera = 1) { return kRoomMove + room * 100 + camera; }
constexpr int setCamera(int room, int camera = 1) { return kSetCamera + room * 100 + camera; }
}  // namespace cam

// What the camera manager tells the scripts of a room it has entered.
namespace room {
constexpr int kEntered = 99;       // the zone's own room was entered
constexpr int kOtherEntered = 98;  // another room that shows the zone's person was entered
constexpr int kEnteredAt = 100;    // the room entry some scripts start on
}  // namespace room

// To "00_loader".
namespace loader {
constexpr int kLoadLocation = 1000;  // + location: fade out and load its start scene
constexpr int kToMenu = 1100;        // back to the main menu
constexpr int kReloadBase = 10000;   // + location: reload its start scene
constexpr int kFadeOut = 101;        // to black at speed 1.0, stay black
constexpr int kFadeIn = 102;         // back in from black at speed 0.5
constexpr int kFadeOutSlow = 103;    // to black at speed 0.2
constexpr int kFadeInSlow = 104;     // back in at speed 0.1
constexpr int kFadeFaster = 2222;    // the running fade five times faster
constexpr int kFadeFasterAllow = 2223;  // allow kFadeFaster
constexpr int kFadeStep = 666;          // the camera manager: the fade of a room change
constexpr int kHintFade = 777;          // the hint: to black and back in
constexpr int kQuickFade = 888;         // to black and back in, as 666 on its own z-order
constexpr int kLoadLocationSlow = 5000;  // + location: as kLoadLocation, slower and keeping the hint
constexpr int kToMenuOver = 1200;       // back to the main menu, the game over ("game_state" 50)
constexpr int kHoldBlack = 1500;        // to black and stay there; the requester hears 1500
constexpr int kHoldBlackEnd = 1501;     // back in from kHoldBlack; the requester hears 1501 at the end
constexpr int kOfferContinue = 1111;    // the loading window offers to continue now
// The locations a load names: kLoadLocation + 1 to + 98 (and the same after the other bases).
constexpr int kLastLocation = 98;
constexpr bool isLocationAfter(int base, int n) { return n > base && n <= base + kLastLocation; }
constexpr bool isLoadLocation(int n) { return isLocationAfter(kLoadLocation, n); }
constexpr bool isLoadLocationSlow(int n) { return isLocationAfter(kLoadLocationSlow, n); }
constexpr bool isReload(int n) { return isLocationAfter(kReloadBase, n); }
}  // namespace loader

// To "00_fader": a soft cut for the camera manager's instant jumps, 5000 + room × 100 +
// camera, passed on to "01_cam_move".
inline constexpr const char* kFader = "00_fader";
namespace fader {
constexpr int kCutFirst = 5000;
constexpr int kCutLast = 5999;
constexpr int kJumped = 100;  // to the requester: the camera jumped behind the photograph
constexpr bool isCut(int n) { return n >= kCutFirst && n <= kCutLast; }
}  // namespace fader

// From the scenario's notify and cut-scene tasks to the scene object or zone they wait for
// (which answers with any non-zero number to "00_game_interface").
namespace story {
constexpr int kCue1 = 151;
constexpr int kCue2 = 152;
constexpr int kCue3 = 153;
constexpr int kCue4 = 154;
constexpr int kCue5 = 155;
constexpr int kCue12 = 162;
constexpr int kCue0 = 149;
}  // namespace story

// To a room effect that waits for its scene ("03_02_wings").
namespace effect {
constexpr int kStart = 99;
}  // namespace effect

// To "00_tutorial".
namespace tutorial {
constexpr int kNext = 151;         // a zone's step of the tutorial was done: its hint closes
constexpr int kContextStep = 152;  // the context step
constexpr int kHide = 100;         // hide the pop-up
}  // namespace tutorial

// To "00_movies" (the location's sound player); other numbers are its sounds.
namespace movies {
constexpr int kStopSounds = 10000;
constexpr int kRoomEntered = 10001;  // the camera manager: a room was entered
}  // namespace movies

// To "00_hint".
namespace hint {
constexpr int kHide = 100;
}  // namespace hint

// To "interface" (the menus).
namespace menus {
constexpr int kPuzzleOver = 20001;  // a puzzle ended: hide its tip
constexpr int kSaveToMenu = 101;    // save the profile and return to the menu scene
}  // namespace menus

// To a relay script, and to a character zone from the scenario.
namespace zones {
constexpr int kRelayReport = 100;   // a relay: report its object to the scenario (a used item, a click)
constexpr int kRelayTaken = 101;    // a relay, from a take zone: its object was taken
constexpr int kAsIfClicked = 99;    // a zone, from another zone: act as if the player clicked it
constexpr int kProgressBase = 1100; // 1101 to 1199: "game_progress" := number − 1100
constexpr int kProgressFirst = 1101;
constexpr int kProgressLast = 1199;
}  // namespace zones

// To the zones of locations 4 and 5 from a neighbour.
namespace zones45 {
constexpr int kClickAsPlayer = 149;  // a character zone: run its own click, as if the player had clicked it
constexpr int kUsedNextDoor = 101;   // the counter, from the book: the coins were used on the book
constexpr int kPlaceDouble = 99;     // the mother's zone, from the signs puzzle: "01_guy1" to its place only
}  // namespace zones45

// The dialog player: a dialog's number plays it and is answered with the same number at
// its end.
inline constexpr const char* kDialogs = "02_dialogs";
namespace dialogs {
constexpr int kEndLine = 51;  // end the line being spoken
}  // namespace dialogs

// The ambience ("00_sfx_env"): 0 to 100 fade its level.
inline constexpr const char* kAmbience = "00_sfx_env";
namespace ambience {
constexpr int kFullLevel = 100;
}  // namespace ambience

// The game interface's question whether to skip the current puzzle, to the puzzle that
// hears the whole question (the others hear only the 301 of an accepted skip).
namespace skip {
constexpr int kAsking = 299;
constexpr int kAccepted = 301;
constexpr int kDeclined = 302;
}  // namespace skip

// To the room-background script "04_02_rectbk" of location 4's rooms 02 to 06.
namespace lights {
constexpr int kLightOn = 101;  // the rooms lit
constexpr int kPowerOn = 102;  // the wires are mended: the rooms lit and the objects found in the light shown
}  // namespace lights

// To the director's zone of location 4 from the scenario (each answered with the same number,
// 161 and 163 when their step is over) and from the persons it walks.
namespace director {
constexpr int kToDialog = 98;        // the rival and the director to their dialog places
constexpr int kToRoom = 99;          // back to their places in the room
constexpr int kRoomEntered = 101;    // the camera manager: room 02 was entered
constexpr int kSceneStart = 161;     // the double walks in, the dialog, the frights
constexpr int kDoubleArrived = 162;  // the double's walk ended
constexpr int kSmoke = 163;          // the smoke and the father's picture fading in
constexpr int kBrideWalks = 164;
constexpr int kBrideArrived = 165;
constexpr int kBrideSettled = 166;
}  // namespace director

// To the finale's scene object of location 4.
namespace finale {
constexpr int kStart = 151;  // the scenario
constexpr int kSkip = 149;   // the game interface's back button: on to the end
}  // namespace finale

// To the menu scene's title card "00_title", from the menus on a new start.
namespace title {
constexpr int kShow = 100;  // build and fade in the card; the sender hears kDone when it has been shown
constexpr int kDone = 200;  // to the sender: the card was shown; to the card: go
}  // namespace title

}  // namespace notify
