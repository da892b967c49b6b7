// The real engine inside a test process: an Ogre root with the GL render system, a
// window that fills the Xvfb screen, a scene manager and the camera "default" with its
// viewport, wired into g_app as the game wires them. Input is sent to the window with
// xdotool, as a player would send it.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Ogre {
class ManualObject;
class SceneNode;
class Entity;
}  // namespace Ogre

namespace et {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Starts the engine once per process; the working folder becomes `workDir`.
void startEngine(const std::string& workDir);
unsigned long windowId();

// Runs xdotool with the arguments and waits for it; true when it succeeded.
bool xdo(const std::vector<std::string>& args);
// Moves the pointer to a pixel of the window.
bool movePointer(int x, int y);

// One frame as the game runs it for input: window events, input capture, picking
// (when `pick`), drawing.
void frame(bool pick = true);
// Frames until `pred` holds or the time is up.
bool framesUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout, bool pick = true);
void frames(int n, bool pick = true);

// A box mesh of the given half size built with a manual object ("BaseWhite"), front
// faces outward; created once per name.
std::string boxMesh(const std::string& name, float half);

}  // namespace et
