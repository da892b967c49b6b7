// The scenes that play as rows of steps: what a scene does at its creation, at the room's
// entry, on its timers and frame ticks, at the end of one of its objects' animations, at the
// hero's arrival and on the numbers it is sent, by the step it has reached. The family that
// plays them is family/SceneSteps.h.
#pragma once

namespace steps {

enum class Event {
  Create,   // the script's creation
  Enter,    // the room is entered (100 from the camera manager)
  Timer,    // timer `key` of the scene fired
  End,      // the awaited animation of object `key` ended
  Notify,   // the number `key` arrived
  Other,    // any other number arrived
  Arrived,  // the hero reported his arrival
  Frame,    // a tick of the frame timer
  Phase,    // what a row's `Then` asks for after it
};

enum class Do {
  None,
  Show,          // the object `obj`
  Hide,          // the object `obj`
  ShowAll,       // the object `obj` and everything hanging on its node
  HideAll,       // the object `obj` and everything hanging on its node
  Sound,         // `value` to the sound player
  Drive,         // `anim` of `file` on the object `obj`, `value` times, its end awaited
  Play,          // `anim` of `file` on the object `obj`, `value` times (-1: without end), not awaited
  Wait,          // timer `obj` := a one-shot timer of `value` ms (an earlier one of it is ignored)
  Restart,       // as Wait, but an earlier timer of it is killed first
  Repeat,        // a timer of `value` ms repeated `obj` times, whose messages come as kOtherTimer
  Talk,          // dialog `value`
  Send,          // `value` to the object `file`
  Interface,     // `value` to the game interface (hides it, answers the scenario)
  Step,          // step := `value`
  Count,         // step := step + 1
  SoundPending,  // the pending flag := `value`
  Progress,      // "game_progress" := `value`
  Next,          // the next location := `value`
  Load,          // the loader: the next location; `value` 1 ends the ride (next location 0)
  Log,           // `file` to the log
  Pose,          // the person `obj` plays `anim` `value` times
  Blend,         // the person `obj` plays `anim` with `file` on the second layer, `value` times
  Attach,        // the object `obj` hangs on the bone `file` of the person `value`; null: back on its node
  ShowOdd,       // the object `obj` is shown while the step is odd, hidden while it is even
  LoadTo,        // the loader: location `value`
  PlayTold,      // as Play, once, its end told to the scene and not awaited
  StartFrames,   // the frame timer (1 ms, repeated without end) starts; a running one is replaced
  StopFrames,    // the frame timer stops
  Begin,         // the phase's progress := 0
  Advance,       // the phase's progress += the frame time in s * `value` / 1000
  Level,         // the level := `value` / 1000
  LevelUp,       // the level := the progress
  LevelDown,     // the level := 1 - the progress
  Modulate,      // pass 1 of the material `file` is modulated by the level
  Alpha,         // the alpha of the material `file` := the level
  FindHero,      // the hero's handle is kept
  Walk,          // the hero walks over this object to (`x`, `y`, `z`) without a final turn; Arrived
                 // follows the row when the walk cannot start
  Then,          // after this row, the rows of the event `value`
};

struct Action {
  Do what;
  int value;
  int obj;
  const char* file;
  const char* anim;
  float x, y, z;
};

constexpr int kAnyStep = 1000;
enum class Ride { Either, Idle, Running };  // no next location yet, or one

// What a row needs besides its event.
struct When {
  int step = kAnyStep;   // kAnyStep, or the step the row needs
  bool notStep = false;  // the row needs any step but `step`
  int pending = -1;      // -1 either, or the value the pending flag needs
  int progress = -1;     // -1 any, or the "game_progress" the row needs
  int above = -1;        // -1 any, or the "game_progress" is above it
  int done = -1;         // -1 either, 1 the phase's progress has reached 1, 0 not
  Ride ride = Ride::Either;
};

struct Row {
  Event event;
  int key;  // the timer, the object of an animation's end, the number; unused otherwise
  When when;
  Action actions[12];
};

struct Object {
  const char* name;
  bool once;  // looked up once at the creation (0 when missing), else at every use
};

struct Scene {
  const char* script;  // names the scene in the log's warnings
  const Object* objects;
  int objectCount;
  // Outside a ride (next location 0) only the room's entry counts.
  bool ridesOnly;
  const Row* rows;
  int rowCount;
};

constexpr int kMaxObjects = 12;
constexpr int kTimers = 2;
constexpr int kOtherTimer = -1;  // the key of a timer message that is none of the scene's timers

extern const Scene kRide01, kRide02, kRide04, kRide05;
extern const Scene kHelmet02, kCrane02, kMirror03, kMagicMirror03, kIntercom05, kEngines05;

}  // namespace steps
