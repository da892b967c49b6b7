// The test bed's own scripts, for scenes that tests write around the game's fixture
// location. Registered (with the scripts' random numbers fixed) in every program that
// links the test bed.
//
// test_setup.sc, the first object of a test's start scene (created before every other
// object of it): at its creation it sets what its parameters name:
//   "var.<name>" = text   the game variable <name> := text
//   "opt.<name>" = text   the option <name> := text
//   "sv.<number>" = int   the script value <number> := int
//   "save" = file         the game variables := the pairs of that save file (user folder)
//   "send" = "target value [sender]; ..."  notifies sent once the scene's other objects
//                         have been created (sender: an object name; none: the setup object)
// test_echo.sc: logs every notify ("test_echo <name>: notify <value> from <sender>") and
// answers it after "echo_delay" milliseconds of game clock with the same value, or the
// one "echo_map" ("value=answer,value=answer") gives, to the sender or, without one, to
// "00_game_interface". On the object "00_loader" it answers 777 without a sender and
// then sends 555 to "00_game_interface".
// test_zone.sc: a zone as the locations' zones report to the game interface: the left
// button released on it sends 777 to "00_game_interface" with the zone as sender
// ("test_zone <name>: clicked"); every notify it hears is logged
// ("test_zone <name>: notify <value> from <sender>") and answered by nothing.
// test_probe.sc: writes the game variables, the options, the picking and pointer
// switches and every overlay element to "probe.txt" in the working folder on each
// notify, every second and at its end.
#pragma once

#include "scripts/CodeScript.h"

#include <string>
#include <vector>

class Script_test_setup : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;
  static constexpr const char* kTraceHeader = "tests/testbed/TestScripts.h";
  // The notify the setup object sends itself to send its list after the creations.
  static constexpr int kSendNow = 1;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
};

class Script_test_echo : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;
  static constexpr const char* kTraceHeader = "tests/testbed/TestScripts.h";

  void ON_CREATE() override;
  void ON_TIME(int id) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

 private:
  struct Answer {
    int due;  // game clock
    OBJECT_HANDLE target;
    OBJECT_HANDLE sender;
    int value;
  };
  std::string m_name;
  int m_delay = 0;
  std::vector<std::pair<int, int>> m_map;
  std::vector<Answer> m_pending;
};

class Script_test_zone : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;
  static constexpr const char* kTraceHeader = "tests/testbed/TestScripts.h";

  void ON_LBUTTONUP(vec3 pos) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
};

class Script_test_probe : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;
  static constexpr const char* kTraceHeader = "tests/testbed/TestScripts.h";
  ~Script_test_probe() override;

  void ON_CREATE() override;
  void ON_DESTROY() override;
  void ON_TIME(int id) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

 private:
  void write(const std::string& why);
  std::vector<std::string> m_heard;
  bool m_created = false;
};

// What test_probe writes: one line per fact, "<kind> <name> <value>". Also used by the
// in-process runner to read the same facts.
std::string probeText(const std::vector<std::string>& heard);

// The test bed's rows in the script registry.
void registerTestScripts();
