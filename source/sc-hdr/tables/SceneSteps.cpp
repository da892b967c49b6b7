#include "sc-hdr/tables/SceneSteps.h"

#include "sc-hdr/Notify.h"

#include <initializer_list>

namespace steps {

namespace {

constexpr Action act(Do what, int value = 0, int obj = 0, const char* file = nullptr, const char* anim = nullptr) {
  return {what, value, obj, file, anim, 0, 0, 0};
}
constexpr Action show(int o) { return act(Do::Show, 0, o); }
constexpr Action hide(int o) { return act(Do::Hide, 0, o); }
constexpr Action showAll(int o) { return act(Do::ShowAll, 0, o); }
constexpr Action hideAll(int o) { return act(Do::HideAll, 0, o); }
constexpr Action sound(int n) { return act(Do::Sound, n); }
constexpr Action drive(int o, const char* file, const char* anim) { return act(Do::Drive, 1, o, file, anim); }
constexpr Action play(int o, const char* file, const char* anim, int count) {
  return act(Do::Play, count, o, file, anim);
}
constexpr Action wait(int ms, int timer = 0) { return act(Do::Wait, ms, timer); }
constexpr Action restart(int ms, int timer) { return act(Do::Restart, ms, timer); }
constexpr Action repeat(int ms, int times) { return act(Do::Repeat, ms, times); }
constexpr Action talk(int dialog) { return act(Do::Talk, dialog); }
constexpr Action send(const char* to, int n) { return act(Do::Send, n, 0, to); }
constexpr Action toInterface(int n) { return act(Do::Interface, n); }
constexpr Action hideInterface() { return toInterface(notify::gi::kHideInterface); }
constexpr Action step(int s) { return act(Do::Step, s); }
constexpr Action count() { return act(Do::Count); }
constexpr Action pending(int v) { return act(Do::SoundPending, v); }
constexpr Action progress(int v) { return act(Do::Progress, v); }
constexpr Action next(int loc) { return act(Do::Next, loc); }
constexpr Action load() { return act(Do::Load, 1); }
constexpr Action loadKeeping() { return act(Do::Load, 0); }  // the ride's next location stays
constexpr Action log(const char* text) { return act(Do::Log, 0, 0, text); }
constexpr Action pose(int person, const char* anim, int plays) { return act(Do::Pose, plays, person, nullptr, anim); }
constexpr Action blend(int person, const char* body, const char* lip, int plays) {
  return act(Do::Blend, plays, person, lip, body);
}
constexpr Action attach(int o, int person, const char* bone) { return act(Do::Attach, person, o, bone); }
constexpr Action showOdd(int o) { return act(Do::ShowOdd, 0, o); }
constexpr Action loadTo(int loc) { return act(Do::LoadTo, loc); }
constexpr Action playTold(int o, const char* file, const char* anim) { return act(Do::PlayTold, 1, o, file, anim); }
constexpr Action startFrames() { return act(Do::StartFrames); }
constexpr Action stopFrames() { return act(Do::StopFrames); }
constexpr Action begin() { return act(Do::Begin); }
// `rate` in thousandths a second.
constexpr Action advance(int rate) { return act(Do::Advance, rate); }
constexpr Action level(int thousandths) { return act(Do::Level, thousandths); }
constexpr Action levelUp() { return act(Do::LevelUp); }
constexpr Action levelDown() { return act(Do::LevelDown); }
constexpr Action modulate(const char* material) { return act(Do::Modulate, 0, 0, material); }
constexpr Action alpha(const char* material) { return act(Do::Alpha, 0, 0, material); }
constexpr Action findHero() { return act(Do::FindHero); }
constexpr Action walk(float x, float y, float z) { return {Do::Walk, 0, 0, nullptr, nullptr, x, y, z}; }
constexpr Action then(Event event) { return act(Do::Then, static_cast<int>(event)); }

constexpr When any{};
constexpr When at(int s) {
  When w;
  w.step = s;
  return w;
}
constexpr When notAt(int s) {
  When w = at(s);
  w.notStep = true;
  return w;
}
constexpr When atPending(int s, int p) {
  When w = at(s);
  w.pending = p;
  return w;
}
constexpr When pendingIs(int p) { return atPending(kAnyStep, p); }
constexpr When onProgress(int p, Ride ride = Ride::Either) {
  When w;
  w.progress = p;
  w.ride = ride;
  return w;
}
constexpr When idle() { return onProgress(-1, Ride::Idle); }
constexpr When doneAt(int s, bool done) {
  When w = at(s);
  w.done = done ? 1 : 0;
  return w;
}
constexpr When above(When w, int p) {
  w.above = p;
  return w;
}
constexpr When onProgress(When w, int p) {
  w.progress = p;
  return w;
}

constexpr Row on(Event event, int key, When when, std::initializer_list<Action> actions) {
  Row r{event, key, when, {}};
  int i = 0;
  for (const Action& a : actions) r.actions[i++] = a;
  return r;
}
constexpr Row on(Event event, When when, std::initializer_list<Action> actions) { return on(event, 0, when, actions); }

template <int N, int M>
constexpr Scene scene(const char* script, const Object (&objects)[N], bool ridesOnly, const Row (&rows)[M]) {
  static_assert(N <= kMaxObjects, "too many objects for one scene");
  return {script, objects, N, ridesOnly, rows, M};
}

constexpr Event kCreate = Event::Create, kEnter = Event::Enter, kTimer = Event::Timer, kEnd = Event::End,
                kNotify = Event::Notify, kOther = Event::Other, kArrived = Event::Arrived, kFrame = Event::Frame,
                kPhase = Event::Phase;

// 7001/7002 the car's loop on and off, 7003/7004 the road's, 7005/7006 the motor's; 6006,
// 6008 and 6010 the doors, the start and the stop.

// Location 1, room 20: the ride to location 2 at story step 25, else to location 4; a
// second after the drive's end the loader changes the location.
namespace ride01 {
enum { kRide, kCar };
constexpr Object kObjects[] = {{"01_20_moveobj1", false}, {"04_31_moveobj1", false}};
constexpr Row kRows[] = {
    on(kCreate, any, {hideAll(kCar)}),
    // Once the ride is under way the room entry is not run again.
    on(kEnter, onProgress(25, Ride::Idle), {hideInterface(), wait(1000), step(0), next(2), showAll(kCar)}),
    on(kEnter, idle(), {hideInterface(), wait(1000), step(-1), next(4)}),
    on(kTimer, 0, at(-1), {sound(7001), step(1), showAll(kCar), drive(kRide, "01_20_moveobj1_04.skeleton", "04")}),
    on(kTimer, 0, at(0), {sound(7001), step(1), drive(kRide, "01_20_moveobj1_01.skeleton", "01")}),
    // Only the end of the ride's drive ends the ride; other numbers change nothing.
    on(kEnd, kRide, at(1), {sound(7002), wait(1000), step(2)}),
    on(kTimer, 0, at(2), {step(3), loadKeeping()}),
};
}  // namespace ride01

// Location 2, room 29, twice in the story: at step 31 a drive, dialog 2018 while the car
// rolls on, the last drive; at step 81 three drives at once with the motor's start and stop.
namespace ride02 {
enum { kCar, kCarEnd, kRoad, kLast, kOther3 };
constexpr Object kObjects[] = {{"02_29_moveobj1", false},
                               {"02_29_car_end", false},
                               {"02_29_moveobj4", false},
                               {"02_29_moveobj1", false},  // the car again, on its last drive
                               {"02_29_moveobj3", false}};
constexpr Row kRows[] = {
    on(kCreate, any, {hide(kCar), hide(kOther3), hide(kRoad), hide(kCarEnd)}),
    on(kEnter, onProgress(31), {hideInterface(), wait(1000), step(-1), next(4), progress(40)}),
    on(kEnter, onProgress(81), {hideInterface(), wait(1000), step(-2), next(4), progress(82)}),
    on(kEnter, any, {hideInterface()}),
    on(kTimer, 0, at(-1), {show(kCar), drive(kCar, "01_20_moveobj1_02_1.skeleton", "02_1"), sound(7001), step(1)}),
    on(kTimer, 0, at(-2),
       {show(kCar), show(kRoad), show(kCarEnd), sound(7001), sound(7003), sound(6008), step(-3), wait(600),
        drive(kLast, "01_20_moveobj1_07.skeleton", "07"), play(kCarEnd, "01_20_car_end_07.skeleton", "07", 1),
        play(kRoad, "01_20_moveobj4_07.skeleton", "07", 1)}),
    on(kTimer, 0, at(-3), {step(-4), log("\n start motor"), sound(7005), wait(1800)}),
    on(kTimer, 0, at(-4), {log("\n stop motor"), sound(7006), sound(6010)}),
    // The car rolls on while the dialog runs; the dialog player answers 2018 at its end.
    on(kEnd, kCar, any, {sound(7002), talk(2018), play(kCar, "01_20_moveobj1_02_2.skeleton", "02_2", -1), step(0)}),
    on(kNotify, 2018, any, {sound(7001), drive(kLast, "01_20_moveobj1_02_3.skeleton", "02_3"), sound(2031)}),
    // The end of the last drive, or any other number.
    on(kEnd, kLast, any, {sound(7002), sound(7004), loadKeeping()}),
    on(kOther, any, {sound(7002), sound(7004), loadKeeping()}),
};
}  // namespace ride02

// Location 4, room 31: at story step 41 back to location 1 (step 42), at 52 on to location
// 5 (step 60); the loader changes the location at the drive's end.
namespace ride04 {
enum { kCar };
constexpr Object kObjects[] = {{"04_31_moveobj1", false}};
constexpr Row kRows[] = {
    on(kCreate, any, {hide(kCar)}),
    on(kEnter, onProgress(41), {hideInterface(), wait(1000), step(-1), next(1), progress(42)}),
    on(kEnter, onProgress(52), {hideInterface(), wait(1000), step(-2), next(5), progress(60)}),
    on(kEnter, any, {hideInterface()}),
    on(kTimer, 0, at(-1), {sound(7001), show(kCar), drive(kCar, "01_20_moveobj1_03.skeleton", "03"), step(1)}),
    on(kTimer, 0, at(-2), {sound(7001), show(kCar), drive(kCar, "01_20_moveobj1_05.skeleton", "05"), step(1)}),
    on(kEnd, kCar, any, {step(0), sound(7002), load()}),
};
}  // namespace ride04

// Location 5, room 20: two cars drive off, a dialog, a third car, a second dialog, then the
// second half of the ride, whose last drive asks the loader for location 2.
namespace ride05 {
enum { kCar3, kCar1, kCar2 };
constexpr Object kObjects[] = {{"05_20_moveobj3", false}, {"05_20_moveobj1", false}, {"05_20_moveobj2", false}};
constexpr Row kRows[] = {
    on(kCreate, any, {hide(kCar1), hide(kCar2)}),
    on(kEnter, any, {hideInterface(), wait(1000), step(-1), next(2), progress(80)}),
    on(kTimer, 0, at(-1),
       {show(kCar1), show(kCar2), sound(7001), sound(7003), drive(kCar1, "01_20_moveobj1_06_1.skeleton", "06_1"),
        drive(kCar2, "01_20_moveobj2_06_1.skeleton", "06_1"), step(1)}),
    on(kEnd, kCar2, any, {hide(kCar2)}),
    on(kEnd, kCar1, at(1), {sound(6006), sound(7002), sound(7004), hide(kCar1), wait(1000)}),
    on(kTimer, 0, at(1), {talk(5024)}),
    on(kNotify, 5024, any,
       {drive(kCar3, "01_20_moveobj3_06_1.skeleton", "06_1"), step(2), sound(6008), wait(600), pending(1)}),
    on(kTimer, 0, atPending(2, 1), {sound(7005), pending(0)}),
    on(kEnd, kCar3, at(2), {talk(5025), sound(7006), sound(6010)}),
    // A second dialog that ends before the motor's timer: its timer gives way to the next, so
    // the motor starts here and the ride goes on.
    on(kNotify, 5025, pendingIs(1), {sound(7005), pending(0), sound(6006), wait(1000)}),
    on(kNotify, 5025, any, {sound(6006), wait(1000)}),
    on(kTimer, 0, atPending(2, 0),
       {show(kCar1), sound(6008), wait(600), sound(7001), drive(kCar3, "01_20_moveobj3_06_2.skeleton", "06_2"),
        drive(kCar1, "01_20_moveobj1_06_2.skeleton", "06_2"), step(3)}),
    on(kTimer, 0, at(3), {sound(7005), step(4), wait(1300)}),
    on(kTimer, 0, at(4), {sound(7006), sound(6010)}),
    on(kEnd, kCar1, notAt(1), {sound(7002), load()}),
};
}  // namespace ride05

// Location 2, room 30: on 151 the father takes the helmet (it hangs on his right hand for
// 8.5 s) and 7 s later the scene reports back and moves the story to step 30; on 152 he
// falls asleep and the scene reports back 4.5 s later; on 101 he wakes. A later scene
// replaces the earlier one's timer, so only the last scene reports.
namespace helmet02 {
enum { kDad, kHelmet };
enum { kSceneTimer, kHelmTimer };
enum { kIdle = -1, kHelmetScene = 1, kSleepScene = 2 };
constexpr Object kObjects[] = {{"04_dad", true}, {"02_30_hlem", false}};
constexpr Row kRows[] = {
    on(kCreate, any, {step(kIdle)}),
    on(kNotify, 101, any, {pose(kDad, "sleep_stop", 1), toInterface(101)}),
    on(kNotify, notify::story::kCue1, any,
       {restart(7000, kSceneTimer), step(kHelmetScene), restart(8500, kHelmTimer), blend(kDad, "hlem", "hlem_rot", 1),
        attach(kHelmet, kDad, "04_dad_Bip01_R_Hand"), sound(2013), send(notify::kCamMove, notify::cam::setCamera(30))}),
    on(kNotify, notify::story::kCue2, any,
       {restart(4500, kSceneTimer), step(kSleepScene), blend(kDad, "sleep", "sleep_rot", 1), sound(2032)}),
    on(kTimer, kSceneTimer, at(kHelmetScene), {progress(30), toInterface(notify::gi::kAnswer1), step(kIdle)}),
    on(kTimer, kSceneTimer, at(kSleepScene), {toInterface(notify::gi::kAnswer1), step(kIdle)}),
    on(kTimer, kSceneTimer, any, {step(kIdle)}),
    // Back onto its own node.
    on(kTimer, kHelmTimer, any, {attach(kHelmet, kDad, nullptr)}),
};
}  // namespace helmet02

// Location 2, room 31: on 151 the story moves to step 26, the crane arm swings and the hero's
// double hangs on it; the scene reports back 5.6 s later (each 151 once).
namespace crane02 {
enum { kDouble, kArm };
constexpr Object kObjects[] = {{"01_guy1", true}, {"02_31_cranearm01", false}};
constexpr Row kRows[] = {
    on(kNotify, notify::story::kCue1, any,
       {repeat(5600, 1), progress(26), sound(2011), play(kArm, "02_31_cranearm01_01.skeleton", "01", 1),
        pose(kDouble, "crane", 2)}),
    on(kTimer, kOtherTimer, any, {toInterface(notify::gi::kAnswer1)}),
};
}  // namespace crane02

// Location 3, room 08: on 151, after a short pause, the mirror glows up, cracks, drops its
// chains and lock, the camera flies its path and the mirror's copy fades out; then the scene
// reports back. Each step waits for the end of the animation before it; the first chain's
// end leads on.
namespace mirror03 {
enum { kCrack, kChain1, kChain2, kChain3, kChain4, kChain5, kLock, kCamera };
enum { kIdle = -1, kPause = 0, kGlow = 1, kCracking = 2, kChains = 3, kPath = 4, kFade = 5 };
constexpr Object kObjects[] = {{"03_08_mirror_crack", false}, {"03_08_chain_01", false}, {"03_08_chain_02", false},
                               {"03_08_chain_03", false},     {"03_08_chain_04", false}, {"03_08_chain_05", false},
                               {"03_08_zamok", false},        {notify::kCamMove, false}};
constexpr const char* kMirror = "03_08_mirror_01";
constexpr const char* kCopy = "03_08_mirror_01c";
constexpr Row kRows[] = {
    on(kCreate, any, {modulate(kMirror), modulate(kCopy)}),
    on(kNotify, notify::story::kCue1, any, {sound(3002), step(kPause), begin(), startFrames()}),
    on(kFrame, at(kPause), {advance(1200), then(kPhase)}),
    on(kPhase, doneAt(kPause, true), {step(kGlow), begin()}),
    on(kFrame, at(kGlow), {advance(800), then(kPhase)}),
    on(kPhase, doneAt(kGlow, true),
       {step(kCracking), begin(), level(1000), drive(kCrack, "03_08_mirror_crack_go.skeleton", "go"), modulate(kMirror),
        modulate(kCopy)}),
    on(kPhase, at(kGlow), {levelUp(), modulate(kMirror), modulate(kCopy)}),
    on(kEnd, kCrack, at(kCracking),
       {step(kChains), drive(kChain1, "03_08_chain_01_go.skeleton", "go"),
        playTold(kChain2, "03_08_chain_02_go.skeleton", "go"), playTold(kChain3, "03_08_chain_03_go.skeleton", "go"),
        playTold(kChain4, "03_08_chain_04_go.skeleton", "go"), playTold(kChain5, "03_08_chain_05_go.skeleton", "go"),
        playTold(kLock, "03_08_zamok_go.skeleton", "go")}),
    // The camera follows the bone of the camera manager's object along its path.
    on(kEnd, kChain1, at(kChains), {drive(kCamera, "03_08_anim_cam_go.skeleton", "go"), step(kPath)}),
    on(kEnd, kCamera, at(kPath), {step(kFade), begin()}),
    on(kFrame, at(kFade), {advance(800), then(kPhase)}),
    on(kPhase, doneAt(kFade, true),
       {level(0), step(kIdle), stopFrames(), toInterface(notify::gi::kAnswer1), alpha(kCopy), modulate(kCopy)}),
    on(kPhase, at(kFade), {levelDown(), alpha(kCopy), modulate(kCopy)}),
};
}  // namespace mirror03

// Location 3, room 01, on the walk surface in front of the magic mirror: on 151 or 152,
// after a pause, the mirror's light comes up, the hero walks into the mirror over this
// object, and the light goes down again. At his arrival the scene reports back while the
// story is at step 10 or lower; later the mirror takes the game back to location 1. A new
// start restarts the sequence; the timer of an earlier one is replaced.
namespace magic03 {
enum { kMagic };
enum { kIdle = -1, kPause = 0, kLightUp = 1, kWalking = 2, kLightDown = 3 };
constexpr int kFirstVisit = 10;
constexpr Object kObjects[] = {{"03_01_mirror_magic", false}};
constexpr const char* kMaterial = "03_01_mirror_magic_01";
constexpr Row kRows[] = {
    on(kCreate, any, {findHero(), level(0), alpha(kMaterial), modulate(kMaterial)}),
    on(kNotify, notify::story::kCue1, any,
       {startFrames(), level(0), begin(), step(kPause), show(kMagic), alpha(kMaterial), modulate(kMaterial)}),
    on(kNotify, notify::story::kCue2, any,
       {startFrames(), level(0), begin(), step(kPause), show(kMagic), alpha(kMaterial), modulate(kMaterial)}),
    on(kFrame, at(kPause), {advance(700), then(kPhase)}),
    on(kPhase, onProgress(doneAt(kPause, true), kFirstVisit), {begin(), step(kLightUp), sound(3006)}),
    on(kPhase, doneAt(kPause, true), {begin(), step(kLightUp), sound(3007)}),
    on(kFrame, at(kLightUp), {advance(800), then(kPhase)}),
    on(kPhase, doneAt(kLightUp, false), {levelUp(), alpha(kMaterial), modulate(kMaterial)}),
    on(kPhase, above(doneAt(kLightUp, true), kFirstVisit),
       {begin(), step(kWalking), level(1000), alpha(kMaterial), modulate(kMaterial), walk(25, 3645, -185)}),
    on(kPhase, doneAt(kLightUp, true),
       {begin(), step(kWalking), level(1000), alpha(kMaterial), modulate(kMaterial), walk(-272, 3646, -195)}),
    on(kArrived, above(at(kWalking), kFirstVisit), {loadTo(1), step(kLightDown)}),
    on(kArrived, above(any, kFirstVisit), {loadTo(1)}),
    on(kArrived, at(kWalking), {toInterface(notify::gi::kAnswer1), step(kLightDown)}),
    on(kArrived, any, {toInterface(notify::gi::kAnswer1)}),
    on(kFrame, at(kLightDown), {advance(800), then(kPhase)}),
    on(kPhase, doneAt(kLightDown, false), {levelDown(), alpha(kMaterial), modulate(kMaterial)}),
    on(kPhase, doneAt(kLightDown, true), {hide(kMagic), step(kIdle), stopFrames()}),
};
}  // namespace magic03

// Location 5, room 15: when the scenario rings (151) the intercom plays its sound and its
// light blinks four times in four seconds; then it answers with 151. A ring while it blinks
// starts a second timer; both raise the one count (the step).
namespace intercom05 {
enum { kLight };
constexpr Object kObjects[] = {{"05_15_domofon_l", true}};
constexpr Row kRows[] = {
    on(kCreate, any, {step(0)}),
    on(kNotify, notify::story::kCue1, any, {sound(5001), repeat(500, 8), step(0)}),
    on(kTimer, kOtherTimer, at(7), {count(), showOdd(kLight), step(0), toInterface(notify::gi::kAnswer1)}),
    on(kTimer, kOtherTimer, any, {count(), showOdd(kLight)}),
};
}  // namespace intercom05

// Location 5, room 31: when the scenario opens the engine room (151) the five engines take
// their still look again, and a moment later it answers with 777.
namespace engines05 {
constexpr Object kObjects[] = {{"05_04_engine_n_01", false}, {"05_05_engine_n_01", false}, {"05_05_engine_n_02", false},
                               {"05_05_engine_n_03", false}, {"05_06_engine_n_01", false}, {"05_04_engine_a_01", false},
                               {"05_05_engine_a_01", false}, {"05_05_engine_a_02", false}, {"05_05_engine_a_03", false},
                               {"05_06_engine_a_01", false}};
constexpr Row kRows[] = {
    on(kNotify, notify::story::kCue1, any,
       {repeat(100, 1), show(0), show(1), show(2), show(3), show(4), hide(5), hide(6), hide(7), hide(8), hide(9)}),
    on(kTimer, kOtherTimer, any, {toInterface(notify::gi::kCounted)}),
};
}  // namespace engines05

}  // namespace

const Scene kRide01 = scene("01_20_bk", ride01::kObjects, true, ride01::kRows);
const Scene kRide02 = scene("02_29_bk", ride02::kObjects, true, ride02::kRows);
const Scene kRide04 = scene("04_31_bk", ride04::kObjects, true, ride04::kRows);
const Scene kRide05 = scene("05_20_bk", ride05::kObjects, true, ride05::kRows);
const Scene kHelmet02 = scene("02_30_base", helmet02::kObjects, false, helmet02::kRows);
const Scene kCrane02 = scene("02_31_base", crane02::kObjects, false, crane02::kRows);
const Scene kMirror03 = scene("03_08_base", mirror03::kObjects, false, mirror03::kRows);
const Scene kMagicMirror03 = scene("03_01_wp_mirror", magic03::kObjects, false, magic03::kRows);
const Scene kIntercom05 = scene("05_15_domofon", intercom05::kObjects, false, intercom05::kRows);
const Scene kEngines05 = scene("05_31_base", engines05::kObjects, false, engines05::kRows);

}  // namespace steps
