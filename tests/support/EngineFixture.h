// The real engine inside a test process: an Ogre root with the GL render system, a
// window that fills the Xvfb screen, a scene manager and the camera "default" with its
// viewport, wired into g_app as the game wires them. Input is sent to the window with
// xdotool, as a player would send it.
#pragma once

#include "objects/GameObject.h"
#include "scripts/CodeScript.h"

#include <OgreVector.h>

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
// The window pixel at which the game's camera sees a world point.
void pixelOf(const Ogre::Vector3& p, int& x, int& y);

// One frame as the game runs it for input: window events, input capture, then (when
// `pick`) message delivery and picking, then drawing.
void frame(bool pick = true);
// Frames until `pred` holds or the time is up.
bool framesUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout, bool pick = true);
void frames(int n, bool pick = true);

// A box mesh of the given half size built with a manual object ("BaseWhite"), front
// faces outward; created once per name.
std::string boxMesh(const std::string& name, float half);
// A box on the one bone "Bone" of its own skeleton, whose animation "slide" (1 s)
// moves the bone from its place to `slide` along x; two more bones, "Other" and
// "Free", are not animated.
std::string skinnedBoxMesh(const std::string& name, float half, float slide);
// A single square in the plane z = 0 whose front side faces +z.
std::string quadMesh(const std::string& name, float half);

// What a recording script heard.
struct Heard {
  int type;
  int param;
  OBJECT_HANDLE who;
  vec3 pos;
};

// A real script that writes down its messages.
class RecordingScript : public CodeScript {
 public:
  std::vector<Heard> heard;
  std::function<void(int, OBJECT_HANDLE)> onNotify;
  int count(int type) const;
  void clear() { heard.clear(); }

  void ON_SETFOCUS() override { heard.push_back({MSG_SETFOCUS, 0, 0, {0, 0, 0}}); }
  void ON_KILLFOCUS() override { heard.push_back({MSG_KILLFOCUS, 0, 0, {0, 0, 0}}); }
  void ON_LBUTTONDOWN(vec3 pos) override { heard.push_back({MSG_LBUTTONDOWN, 0, 0, pos}); }
  void ON_LBUTTONUP(vec3 pos) override { heard.push_back({MSG_LBUTTONUP, 0, 0, pos}); }
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override {
    heard.push_back({MSG_NOTIFY, param, who, {0, 0, 0}});
    if (onNotify) onNotify(param, who);
  }
};

// A game object on a new node under `parent` (the root node when null) named `name`,
// with an entity of `mesh` (none when empty), clickable, with a recording script
// unless `script` is null. It goes with its node.
CGameObject* makeObject(const std::string& name, const std::string& mesh, const Ogre::Vector3& position,
                        RecordingScript** script = nullptr, Ogre::SceneNode* parent = nullptr);
// Destroys every node but the camera's (and with them their objects).
void clearObjects();

// Collects the log lines written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  std::string text() const;
  int count(const std::string& what) const;

 private:
  struct Impl;
  Impl* m_impl;
};

}  // namespace et
