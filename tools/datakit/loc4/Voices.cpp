// Location 4's fixture: the voices and texts of its dialogs and comments (short generated
// tones, a text line each), and the location sounds "04_NN" of rooms 01 to 10 that the kit's
// location sounds leave out.
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "loc4/Lines.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 4;

// The location sounds that the kit's own set has (LocationSounds.cpp).
bool kitSound(int n) { return n == 1 || n == 2 || n == 7; }

// Every other dialog line of the location with its text, in the voice of who says it: the
// hero's comments (on the watchman, the rival, the generator, the ladder, the way on), the
// watchman at the gate, the rival on the dark set and after his scene, the director on the
// set, and the frights of the last scene, when the father shows on the studio's screen.
const Line kDialogLines[] = {
    // The hero at the gate (no scene plays these).
    {40001, "The studio gate, at last."},
    {40002, "Every light is out in there."},
    {40003, "Someone must still be about."},
    // The watchman at the gate turns the hero away (dialog 4001), the hero's thought (4002).
    {40101, "Closed. Only actors get in at night."},
    {40102, "I am looking for my father."},
    {40103, "No actor, no pass. Off you go."},
    {40104, "A photo of me in costume might do."},
    // The watchman sees the photo (4003).
    {40105, "Let me see that photo of yours."},
    {40106, "Here. I play the count."},
    {40107, "So you do. Go on in, then."},
    {40108, "Where is everybody?"},
    {40109, "On the set, in the dark. No power."},
    // The hero's comments on the watchman before and after.
    {40110, "He wants to see a photo first."},
    {40111, "He has let me in. Best leave him."},
    // The rival on the dark set (4004).
    {40201, "Hello? Are you in the film?"},
    {40202, "I am its star, when there is light."},
    {40203, "What happened to the power?"},
    {40204, "The generator blew. It wants parts."},
    {40205, "I will find what it needs."},
    // The hero's comments on the rival and on the way on to room 03.
    {40206, "He is going over his lines."},
    {40207, "Nothing for me back there yet."},
    // The power is back (4007), the batteries found (4008), the scene filmed (4009).
    {40208, "Light! Now my camera wants batteries."},
    {40209, "How many?"},
    {40210, "Nine. The old ones are all flat."},
    {40211, "Good. Now film my big scene."},
    {40212, "I have never held a camera."},
    {40213, "Just keep me in the picture."},
    {40214, "That is a wrap. Not bad at all."},
    // What the rival knows of the hero's father (4010).
    {40215, "Now tell me about my father."},
    {40216, "The man who built this studio?"},
    {40217, "He was gone when I was small."},
    {40218, "He left before his last film."},
    {40219, "Where did he go?"},
    {40220, "A doctor in the next town knew him."},
    {40221, "Then that is where I go."},
    {40222, "Take the car. Mind the road."},
    {40252, "Thank you. Good luck with the film."},
    {40253, "We will meet again, I am sure."},
    // The hero on the dead generator.
    {40223, "It needs capacitors and chips."},
    {40234, "The set looks bigger in the light."},
    // The director and the rival on the set, the lamps dead (4024).
    {40235, "The lamps are dead. We cannot shoot."},
    {40236, "Our new friend will find bulbs."},
    // The frights (4028 to 4041): the father on the screen, the others in turn.
    {40238, "Good evening. Keep the camera on."},
    {40239, "Who is that on my screen?"},
    {40240, "The one your film is about."},
    {40241, "Cut! Somebody cut that picture!"},
    {40242, "That face... I hoped never again."},
    {40243, "He has come for us at last."},
    {40244, "That is no actor. Look at his eyes!"},
    {40245, "Do not be afraid. Not yet."},
    {40246, "That face... I know it from photos."},
    {40247, "Do not listen to him, boy!"},
    {40248, "Come down to me, son."},
    {40249, "Nobody told me he would come himself."},
    {40250, "All of you. The last scene waits."},
    {40251, "Then nobody goes down alone."},
    // The hero's comments on the rival, the director and the bride late in the story.
    {40254, "He has told me where to go next."},
    {40255, "I have not done what he asked yet."},
    {40256, "She looks right through me."},
    // The hero at the ladder's place, the director's tasks (4026, 4042), his call to quiet.
    {40301, "Too high to reach. I need a ladder."},
    {40302, "Light at last! Now nine toys, please."},
    {40303, "Good. Ten cables and we can roll."},
    {40304, "Quiet on the set, please."},
};

Part voices() {
  // The lines of the filming puzzle and of the scenes have their own texts and voices.
  std::vector<int> others;
  for (const auto* lines : {&filmingLines(), &sceneLines()})
    for (const Line& l : *lines) others.push_back(l.first);
  // One voice for every dialog line, its text from the table; a line the table lacks stops
  // the kit, so that no line of the location goes without its own words.
  Part p = dialogVoicesPart(kLoc, {""}, others);
  for (auto& s : p.strings) {
    const Line* own = std::find_if(std::begin(kDialogLines), std::end(kDialogLines),
                                   [&](const Line& l) { return l.first == s.first; });
    if (own == std::end(kDialogLines))
      throw std::runtime_error("location 4 has no text for dialog line " + std::to_string(s.first));
    s.second = own->second;
  }
  p.files = [voices = p.files](const std::string& folder) {
    voices(folder);
    for (int s = 1; s <= 10; ++s)
      if (!kitSound(s)) writeToneOgg(folder + "/04_" + twoDigits(s) + ".ogg", 1.0, 220.0 + 20.0 * s, 0.3f);
  };
  return p;
}

const RegisterPart kVoices(kLoc, 190, &voices);

}  // namespace
}  // namespace loc
}  // namespace kit
