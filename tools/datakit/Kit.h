// The data kit generator: shared declarations of its parts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kit {

// Where the generator writes.
struct Paths {
  std::string data;     // the kit (build/data)
  std::string demo;     // the demo folder (build/demo)
  std::string ginterface;  // the game interface's fixture folder (build/ginterface)
  std::string loc1;     // location 1's fixture folder (build/loc1)
  std::string foreign;  // data with the traits of other people's tools (build/foreign)
  std::string media;    // hand-written text scripts (tools/datakit/media)
  std::string plugins;  // Ogre's plug-in folder
  std::string font;     // the TrueType font the font definition uses
};

void writeBytes(const std::string& path, const void* data, size_t size);
void writeText(const std::string& path, const std::string& text);
void copyFile(const std::string& from, const std::string& to);
void makeDir(const std::string& path);
// A material of the kit's white picture, unlit, tinted by `colour` ("r g b") (Puzzles.cpp).
std::string tintedMaterial(const std::string& name, const std::string& colour);
// A number as two digits at least ("07", "12"), for numbered names.
std::string twoDigits(int n);

// A picture painted pixel by pixel, written through Ogre's image codecs (the file's
// extension picks the format).
struct Rgba {
  uint8_t r, g, b, a;
};
using Painter = std::function<Rgba(int x, int y)>;
void saveImage(const std::string& path, int w, int h, bool alpha, const Painter& paint);
// An uncompressed 32-bit TGA (with alpha) painted by `paint`, (x, y) from the top left.
void saveTga(const std::string& path, int w, int h, const Painter& paint);

// The game's look (Looks.cpp): the menus' pictures and materials, and location 1's labelled
// boxes, floors and hidden walk planes.
void writeFrontEndTextures(const std::string& textures);
std::string frontEndPanelMaterial(const std::string& name, const std::string& texture);
std::string frontEndTwoPassMaterial(const std::string& name, const std::string& first, const std::string& second);
std::string frontEndGlowMaterial(const std::string& name);
// A location's look (LocFixture.cpp): a scripted box's material "LL_look_<object>" with its
// name on it, a room's floor "LL_floor_RR", the material "01_walk_hidden" of hidden walk planes.
std::string locationLook(int location, const std::string& object, int n, const std::string& folder);
std::string locationFloor(int location, int room, const std::string& folder);
std::string hiddenWalkMaterial();
void writeTitleCard(const std::string& path);

void writeMeshes(const std::string& folder);
void writeSkeletons(const std::string& folder);
void writeTextures(const std::string& folder);
void writeCursor(const std::string& path, int kind);
void writeSplashBmp(const std::string& path);
void writeSounds(const std::string& folder);
// A mono 22050 Hz Ogg Vorbis file of a sine tone.
void writeToneOgg(const std::string& path, double seconds, double hz, float amplitude);
// The game interface's panel: materials, templates, fonts, effects and pictures, into the
// kit folder `data` (GameInterface.cpp); its textures (Media.cpp); and its fixture
// location scene.
void writeGameInterface(const std::string& data);
void writePanelTextures(const std::string& folder);
void writeGameInterfaceScene(const std::string& path);
// The strings and the nodes (camera, interface, pointer and pick effects) of the game
// interface that a location start scene carries. Its strings hold every text the shared
// objects of a location show: the panel's, the loading window's, the tutorial's, the
// dialogs' skip line and the credits.
std::string gameInterfaceStrings();
// The credits the finale rolls (string 99): forty lines, the finale's block right below them.
std::string creditsText();
// The tutorial pop-up's texts: OK, the check box's caption and the steps (Tutorial.cpp).
std::string tutorialStrings();
// The front end's texts: the menus' and the difficulty dialog's (FrontEnd.cpp).
std::string frontEndStrings();
std::string gameInterfaceNodes();
// The loader's overlays, materials and pictures, into the kit folder `data`; the camera
// manager's room scenes and cameras and the second location, into the fixture folder
// (CamMove.cpp).
void writeCamMove(const std::string& data);
void writeCamMoveScenes(const std::string& folder);
// A fixture scene file with its comment and these node elements, written through the
// scene-file writer (tools/scenexml); and a room camera node (its camera named "<name>_cam")
// with that field of view in degrees (CamMove.cpp), at `x` on the rooms' camera line, or at
// `y` off it.
std::string sceneText(const std::string& comment, const std::string& nodes);
// The rooms' camera line: a room camera stands at y = kRoomCameraY, kRoomCameraZ above the
// ground, looking along +Y and somewhat down.
constexpr float kRoomCameraY = -700, kRoomCameraZ = 220;
std::string roomCameraNode(const std::string& name, float x, float fov = 45, float y = kRoomCameraY);
// The room entry's location 1 and 4 scenes, the director and the hint's texts, into the
// fixture folder (RoomEntry.cpp).
void writeRoomEntryScenes(const std::string& folder);
// Node elements of what location 1's room entry looks for: the room lights, the director,
// room 5's first camera and stand-ins of the room scripts (RoomEntry.cpp).
std::string roomEntryNodesOfLocation1();
// The same without the director and the stand-ins of room 2's character zones: location
// 1's fixture brings the real ones (RoomEntry.cpp).
// Nor the stand-in of room 25's scene script: the fixture has the real one too.
std::string roomEntryNodesBesideThePersons();
// The demo's sky picture and its circling wisp (Showcase.cpp), into the kit folder `data`.
void writeShowcase(const std::string& data);
// The moving-parts zones and their boxes, into the fixture folder (MoveZones.cpp).
void writeMoveZonesScene(const std::string& folder);
// A scene node element with its script (none when empty), inner elements and params
// (EffectScripts.cpp).
using SceneParams = std::vector<std::pair<std::string, std::string>>;
std::string sceneNode(const std::string& name, const std::string& script, const std::string& body,
                      const SceneParams& params = {});
// The effect scripts' materials, light maps, flip-book pictures and particle systems,
// into the kit folder `data`, and their scene, into the fixture folder (EffectScripts.cpp);
// the magic effect's three animated objects, each a box on a skeleton of one bone with an
// animation "start" (Geometry.cpp).
void writeEffectScripts(const std::string& data);
void writeEffectScriptsScene(const std::string& folder);
// Location 4's light switch with one material and one object of its table missing: its
// scene "04_lights_gap.scene", materials and pictures, into the fixture folder
// (loc4/LightsGap.cpp).
void writeLoc4LightsGap(const std::string& folder);
// Location 5's engine zones that name no engine, for the engine zone's tests: their scene
// "05_engine_gap.scene", into the fixture folder (loc5/EngineGap.cpp).
void writeLoc5EngineGap(const std::string& folder);
void writeSuperEffectRigs(const std::string& skeletons, const std::string& meshes);
// A rig: the skeleton file "<name>.skeleton" of a root bone with the other bones hanging
// from it, each animation (name, seconds) bobbing the root bone once, and with `withMesh`
// the mesh "<name>.mesh", a box on the root bone; without it the file only lends its
// animations to an entity of the same bones (Geometry.cpp).
void writeBoneRig(const std::string& folder, const std::string& name, const std::vector<std::string>& bones,
                  const std::vector<std::pair<std::string, float>>& anims, bool withMesh);
// A camera path of that length for the camera rig "00_cam_rig.mesh" (Geometry.cpp).
void writeCamRigPath(const std::string& folder, const std::string& file, const std::string& anim, float length);
// Location 1's pickable objects and their zones as boxes, into the fixture folder
// (loc1/Scenario.cpp).
void writeLoc1ScenarioScene(const std::string& folder);
// The objects of the scenarios of locations 2 to 5, a scene file each, into the fixture
// folder (Loc2345Scenario.cpp).
void writeLoc2345Scenes(const std::string& folder);

// The location sound players' and the ambience's tones, into the kit's sound folder, and
// their locations' camera scenes, into the fixture folder (LocationSounds.cpp).
void writeLocationSounds(const std::string& folder);
void writeLocationSoundScenes(const std::string& folder);
// The menu engine's test menu and the tutorial pop-up: overlays and materials into the kit
// folder `data`; the tutorial's texts and arrow targets as a scene (Tutorial.cpp).
void writeTutorial(const std::string& data);
void writeTutorialScene(const std::string& path);

// A mono voice of `seconds` at 22050 Hz: silent before `silentUntil`, then a sine of `hz`
// (Media.cpp). The dialog characters' skeleton files (Geometry.cpp).
void writeVoice(const std::string& path, double seconds, double hz, double silentUntil);
void writeDialogSkeletons(const std::string& folder);
// A skeleton file on the prop's bones whose animations, each one swing of the lid of 1 s,
// have those names (Geometry.cpp).
void writePropSkeleton(const std::string& folder, const std::string& file, const std::vector<std::string>& names);
// The dialog player's overlays, voices and skeletons, into the kit folder `data`; its
// characters and lines, into the fixture folder (Dialogs.cpp).
void writeDialogs(const std::string& data);
void writeDialogsScene(const std::string& folder);
// A voice as writeVoice makes it, with its level cache beside it ("<path>.lvl").
void writeVoiceWithLevels(const std::string& path, double seconds, double hz, double silentUntil);
// The status line's overlay and font, into the kit folder `data`; its strings, into the
// fixture folder (StatusLine.cpp).
void writeStatusLine(const std::string& data);
void writeStatusLineScene(const std::string& folder);
// The continue-button dialog player: the button's elements for the dialog band and the text
// panel of the dialog overlays, its material and voice into the kit folder `data`, its
// caption, lines and cast into the fixture folder (DialogsOrvelin.cpp).
std::string continueButtonElements();
std::string continueButtonFxElement();
void writeDialogsOrvelin(const std::string& data);
void writeDialogsOrvelinScene(const std::string& folder);

// The snapshot fader's overlay and material, into the kit folder `data`; the close-up
// zones' room objects and cameras, into the fixture folder (CloseUps.cpp).
void writeCloseUps(const std::string& data);
void writeCloseUpsScene(const std::string& folder);
// The exits, the trigger and the click task of room 1, and a camera of room 5, as a
// scene of the fixture folder (CloseUps.cpp).
void writeRoomZonesScene(const std::string& folder);

// The front end's menus, background and slider sample, into the kit folder `data`; its
// texts and key texts as a scene (FrontEnd.cpp).
void writeFrontEnd(const std::string& data);
void writeFrontEndScene(const std::string& path);

// The logo sequence's overlays, materials, sound and 3D parts and the title card's materials,
// into the kit folder `data`; the logo start scene, the title's texts and the scenes of a run of
// the whole game, into the fixture folder (Logos.cpp). The 3D logo's mesh and skeleton (Geometry.cpp).
void writeLogos(const std::string& data);
void writeLogosScenes(const std::string& folder);
void writeLogoGeometry(const std::string& data);
// Location 1's fixture: its start scene, characters, rooms, comment voices and the
// location sounds the kit lacks, into its own folder (loc1/Fixture.cpp).
void writeLoc1Fixture(const std::string& folder);
// The puzzles' rope: a strip whose ends hang on the bones "bone1" and "bone2" of its own
// skeleton (Geometry.cpp).
void writeRope(const std::string& meshes, const std::string& skeletons);
// The foreign folder's meshes and skeleton (Geometry.cpp), and the folder itself (Foreign.cpp).
void writeForeignGeometry(const std::string& folder);
void writeForeignFolder(const Paths& p);
// The ropes board's and the faces puzzle's materials, into the kit folder `data`
// (Puzzles.cpp); the boards themselves stand in location 1's fixture.
void writePuzzles(const std::string& data);
// The objects the hint's rules name, as boxes, into the fixture folder (HintTargets.cpp).
void writeHintTargetsScene(const std::string& folder);

}  // namespace kit
