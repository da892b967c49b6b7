// The car ride of location 5's room 20 as a table of events: what the ride does on its timer,
// on the end of one of its cars' drives and on the end of one of its dialogs, by its step.
#pragma once

namespace ride05 {

// The cars whose drives the ride waits for, in the order their end values are kept.
enum Car { kCar3 = 0, kCar1 = 1, kCar2 = 2, kCars = 3 };

enum class Event { Timer, DriveEnd, Dialog };

enum class Do {
  None,
  Show,          // the car `car`
  Hide,          // the car `car`
  Sound,         // `value` to the sound player
  Drive,         // the car `car` drives `anim` of `skeleton` once
  Wait,          // a one-shot timer of `value` ms
  Talk,          // dialog `value`
  Step,          // step := `value`
  SoundPending,  // the pending flag := `value`
  Load,          // the loader: the next location
};

struct Action {
  Do what;
  int value;
  Car car;
  const char* skeleton;
  const char* anim;
};

constexpr int kAnyStep = 1000;

struct StepRow {
  Event event;
  int key;       // the car of a drive's end, the dialog's number; unused for the timer
  int step;      // kAnyStep, or the step the row needs
  bool notStep;  // the row needs any step but `step`
  int pending;   // -1 either, or the value the pending flag needs
  Action actions[8];
};

extern const char* const kCarNames[kCars];
extern const StepRow kSteps[13];

}  // namespace ride05
