/*
 * Scripts the ride as rows that pair an event and the state it needs with a list of actions. The
 * actions drive the ride on: a Wait brings the next Timer, a Drive the next DriveEnd, a Talk the
 * next Dialog, and Step and SoundPending change which rows fit. It starts at step -1, goes through
 * 1 to 4, and ends in Load when kCar1 finishes its second drive, at a step other than 1. For
 * dialog 5025 the row that needs pending 1 stands before the one that takes either value, so keep
 * that order.
 */
#include "sc-hdr/tables/RideSteps.h"

namespace ride05 {

// Indexed by Car, whose order is kCar3, kCar1, kCar2; sorting the names by number would move the
// wrong cars.
const char* const kCarNames[kCars] = {"05_20_moveobj3", "05_20_moveobj1", "05_20_moveobj2"};

namespace {

// These builders fill the fields an action doesn't use with 0, kCar1 or null, so kCar1 in a sound
// or wait means nothing.
constexpr Action show(Car c) { return {Do::Show, 0, c, nullptr, nullptr}; }
constexpr Action hide(Car c) { return {Do::Hide, 0, c, nullptr, nullptr}; }
constexpr Action sound(int n) { return {Do::Sound, n, kCar1, nullptr, nullptr}; }
constexpr Action drive(Car c, const char* skeleton, const char* anim) { return {Do::Drive, 0, c, skeleton, anim}; }
constexpr Action wait(int ms) { return {Do::Wait, ms, kCar1, nullptr, nullptr}; }
constexpr Action talk(int dialog) { return {Do::Talk, dialog, kCar1, nullptr, nullptr}; }
constexpr Action step(int s) { return {Do::Step, s, kCar1, nullptr, nullptr}; }
constexpr Action pending(int v) { return {Do::SoundPending, v, kCar1, nullptr, nullptr}; }
constexpr Action load() { return {Do::Load, 0, kCar1, nullptr, nullptr}; }

}  // namespace

// Loops 7001/7002 the car, 7003/7004 the road, 7005/7006 the motor; 6006, 6008 and 6010 the
// doors, the start and the stop.
const StepRow kSteps[13] = {
    {Event::Timer,
     0,
     -1,
     false,
     -1,
     {show(kCar1), show(kCar2), sound(7001), sound(7003), drive(kCar1, "01_20_moveobj1_06_1.skeleton", "06_1"),
      drive(kCar2, "01_20_moveobj2_06_1.skeleton", "06_1"), step(1)}},
    {Event::DriveEnd, kCar2, kAnyStep, false, -1, {hide(kCar2)}},
    {Event::DriveEnd, kCar1, 1, false, -1, {sound(6006), sound(7002), sound(7004), hide(kCar1), wait(1000)}},
    {Event::Timer, 0, 1, false, -1, {talk(5024)}},
    {Event::Dialog,
     5024,
     kAnyStep,
     false,
     -1,
     {drive(kCar3, "01_20_moveobj3_06_1.skeleton", "06_1"), step(2), sound(6008), wait(600), pending(1)}},
    {Event::Timer, 0, 2, false, 1, {sound(7005), pending(0)}},
    {Event::DriveEnd, kCar3, 2, false, -1, {talk(5025), sound(7006), sound(6010)}},
    // A second dialog that ends before the motor's timer: its timer gives way to the next, so
    // the motor starts here and the ride goes on.
    {Event::Dialog, 5025, kAnyStep, false, 1, {sound(7005), pending(0), sound(6006), wait(1000)}},
    {Event::Dialog, 5025, kAnyStep, false, -1, {sound(6006), wait(1000)}},
    {Event::Timer,
     0,
     2,
     false,
     0,
     {show(kCar1), sound(6008), wait(600), sound(7001), drive(kCar3, "01_20_moveobj3_06_2.skeleton", "06_2"),
      drive(kCar1, "01_20_moveobj1_06_2.skeleton", "06_2"), step(3)}},
    {Event::Timer, 0, 3, false, -1, {sound(7005), step(4), wait(1300)}},
    {Event::Timer, 0, 4, false, -1, {sound(7006), sound(6010)}},
    {Event::DriveEnd, kCar1, 1, true, -1, {sound(7002), load()}},
};

}  // namespace ride05
