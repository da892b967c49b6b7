/*
 * Gives test scenes four kinds of scripted object: one prepares game state and sends notifies, one
 * answers what it hears, one turns a button release into a notify, and one dumps game state to a
 * file. Their settings come from the owning object's parameters, and results leave as notifies,
 * log lines and the probe file. Preparation runs in two steps joined by a notify to itself, and
 * answers wait in a queue until a timer tick finds them due.
 */
#include "TestScripts.h"

#include "app/GameApp.h"
#include "base/Log.h"
#include "base/Text.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "objects/Timer.h"
#include "scripts/ScriptRegistry.h"

#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace {

CGameObject* self(OBJECT_HANDLE owner) { return getObjectByHandle(owner); }

std::string nameOf(OBJECT_HANDLE h) {
  if (!h) return "none";
  CGameObject* o = getObjectByHandle(h);
  return o ? o->nodeName() : "none";
}

// The reference is to the object's own map, so it must not outlive that object; without an object
// it is the static empty map, which stays valid.
const std::map<std::string, std::string>& paramsOf(OBJECT_HANDLE owner) {
  static const std::map<std::string, std::string> none;
  CGameObject* o = self(owner);
  return o ? o->parameters : none;
}

// Empty pieces in the middle are kept but a trailing separator adds none: "a;;b;" gives "a", ""
// and "b"; an empty text gives no parts.
std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) parts.push_back(part);
  return parts;
}

// A number as a stream writes it by default (at most 6 significant digits).
void appendNumber(std::string& out, double value) {
  char text[32];
  const int n = std::snprintf(text, sizeof text, "%g", value);
  out.append(text, static_cast<std::size_t>(n > 0 ? n : 0));
}

void describeElement(std::string& out, const std::string& overlay, Ogre::OverlayElement* e) {
  out += "element ";
  out += overlay;
  out += '/';
  out += e->getName();
  out += e->isVisible() ? " shown=1 left=" : " shown=0 left=";
  appendNumber(out, e->getLeft());
  out += " top=";
  appendNumber(out, e->getTop());
  out += " width=";
  appendNumber(out, e->getWidth());
  out += " height=";
  appendNumber(out, e->getHeight());
  out += " material=";
  out += e->getMaterialName();
  out += " caption=";
  out += e->getCaption();
  out += '\n';
  if (e->isContainer()) {
    auto* c = static_cast<Ogre::OverlayContainer*>(e);
    for (const auto& child : c->getChildren()) describeElement(out, overlay, child.second);
  }
}

// Puts `text` in "probe.txt" whole: a reader sees the last text or the one before, never a
// part. The text goes over the oldest of three files of the probe's own ("probe.txt.0" to
// ".2", in turn: a reader still on one of the two before it is left alone), cut to its length,
// and "probe.txt" becomes a link to that file in one rename. A file written over at about its
// own size and a renamed link cost the file system a small part of what a new file renamed
// over the old one costs each time (the blocks of one freed, the other's allocated).
void publishProbe(const std::string& text) {
  static unsigned next = 0;
  const std::string file = "probe.txt." + std::to_string(next);
  next = (next + 1) % 3;
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // The open does not truncate, so a shorter text leaves a tail: 700 bytes written over 900 leave
  // 200 old ones until this cut.
  const bool whole = done == text.size() && ::ftruncate(fd, static_cast<off_t>(done)) == 0;
  ::close(fd);
  if (!whole) return;
  ::unlink("probe.txt.link");
  // symlink fails if its name exists, hence the unlink before it. The rename then replaces
  // "probe.txt" in one step, so there is no moment without that name.
  if (::symlink(file.c_str(), "probe.txt.link") == 0) std::rename("probe.txt.link", "probe.txt");
}

}  // namespace

std::string probeText(const std::vector<std::string>& heard) {
  std::string out = "clock " + std::to_string(g_frame.gameClock) + "\n";
  for (const std::string& h : heard) out += "heard " + h + "\n";
  for (const auto& v : g_app.options.vars) out += "var " + v.first + " " + v.second + "\n";
  for (const auto& o : g_app.options.options) out += "opt " + o.first + " " + o.second.text + "\n";
  out += g_app.pickingOff ? "picking 0\n" : "picking 1\n";
  out += g_app.input && g_app.input->pointerActive ? "pointer 1\n" : "pointer 0\n";
  // The pointer is null while no overlay manager exists; the text then ends after the pointer
  // line.
  if (Ogre::OverlayManager* om = Ogre::OverlayManager::getSingletonPtr()) {
    auto it = om->getOverlayIterator();
    while (it.hasMoreElements()) {
      Ogre::Overlay* o = it.getNext();
      out += "overlay " + o->getName() + (o->isVisible() ? " shown=1" : " shown=0") +
             " zorder=" + std::to_string(o->getZOrder()) + "\n";
      for (Ogre::OverlayContainer* c : o->get2DElements()) describeElement(out, o->getName(), c);
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------

void Script_test_setup::ON_CREATE() {
  KRO_TRACE(" void ON_CREATE()");
  const auto& params = paramsOf(owner);
  for (const auto& p : params) {
    // Searching back from position 0 can match only at the start, so this is a prefix test:
    // "var.cur_loc" sets "cur_loc", and "my.var.x" matches no branch.
    if (p.first.rfind("var.", 0) == 0) {
      g_app.options.setVar(p.first.substr(4), p.second);
      printLog("\ntest_setup: variable %s = %s", p.first.substr(4).c_str(), p.second.c_str());
    } else if (p.first.rfind("opt.", 0) == 0) {
      g_app.options[p.first.substr(4)].text = p.second;
      printLog("\ntest_setup: option %s = %s", p.first.substr(4).c_str(), p.second.c_str());
    } else if (p.first.rfind("sv.", 0) == 0) {
      OptionServices::setScriptValue(std::atoi(p.first.c_str() + 3), std::atoi(p.second.c_str()));
      printLog("\ntest_setup: script value %s = %s", p.first.substr(3).c_str(), p.second.c_str());
    }
  }
  // Read after the loop, so the "var." entries are already set when the save's reader gets the
  // same map. The result is only logged: a missing or damaged file does not stop the set-up.
  auto save = params.find("save");
  if (save != params.end()) {
    const int got = g_app.options.loadSaveFile(save->second, g_app.options.vars);
    printLog("\ntest_setup: save %s read (%d)", save->second.c_str(), got);
  }
  // Delivered after the create messages of the scene's other objects.
  sendNotify(owner, owner, kSendNow);
}

void Script_test_setup::ON_NOTIFY(int param, OBJECT_HANDLE who) {
  KRO_TRACE(" void ON_NOTIFY(int param, OBJECT_HANDLE who)");
  // Both must match: a 1 from another object, or another number from this one, does not start the
  // list.
  if (param != kSendNow || who != owner) return;
  const auto& params = paramsOf(owner);
  auto send = params.find("send");
  if (send == params.end()) return;
  // "door 5 key; lamp 7" sends 5 to door from key, then 7 to lamp from this object; the stream
  // skips the blank after the semicolon. An entry without a readable number is passed over and the
  // rest still go out.
  for (const std::string& entry : split(send->second, ';')) {
    std::istringstream in(entry);
    std::string target, sender;
    int value = 0;
    if (!(in >> target >> value)) continue;
    in >> sender;
    const OBJECT_HANDLE from = sender.empty() ? owner : getObjectHandleByName(sender);
    printLog("\ntest_setup: sends %d to %s from %s", value, target.c_str(), nameOf(from).c_str());
    sendNotify(getObjectHandleByName(target), from, value);
  }
}

// ---------------------------------------------------------------------------------

void Script_test_echo::ON_CREATE() {
  KRO_TRACE(" void ON_CREATE()");
  m_name = nameOf(owner);
  const auto& params = paramsOf(owner);
  auto delay = params.find("echo_delay");
  if (delay != params.end()) m_delay = textToInt(delay->second);
  auto map = params.find("echo_map");
  if (map != params.end()) {
    for (const std::string& pair : split(map->second, ',')) {
      const size_t eq = pair.find('=');
      if (eq != std::string::npos) m_map.push_back({textToInt(pair.substr(0, eq)), textToInt(pair.substr(eq + 1))});
    }
  }
  // Once a frame: the answers that are due go out.
  createTimer(self(owner), 1, -1, self(owner));
}

void Script_test_echo::ON_NOTIFY(int param, OBJECT_HANDLE who) {
  KRO_TRACE(" void ON_NOTIFY(int param, OBJECT_HANDLE who)");
  printLog("\ntest_echo %s: notify %d from %s", m_name.c_str(), param, nameOf(who).c_str());
  // Fixed on arrival: a notify at clock 1000 with a delay of 250 is due at 1250 and leaves on the
  // first tick at or after that. Even with no delay the answer waits for a tick.
  const int due = g_frame.gameClock + m_delay;
  const OBJECT_HANDLE to = who ? who : getObjectHandleByName("00_game_interface");
  // Both answers share one due time and the queue is scanned front to back, so 777 goes out before
  // 555.
  if (m_name == "00_loader") {
    m_pending.push_back({due, to, 0, 777});
    m_pending.push_back({due, getObjectHandleByName("00_game_interface"), owner, 555});
    return;
  }
  // A value without a pair is echoed as it is. The loop does not stop at a match, so the last pair
  // wins: "5=7,5=8" answers 5 with 8.
  int answer = param;
  for (const auto& m : m_map)
    if (m.first == param) answer = m.second;
  m_pending.push_back({due, to, owner, answer});
}

void Script_test_echo::ON_TIME(int) {
  // Due answers leave the queue before any is sent: a send that led back into ON_NOTIFY would add
  // to m_pending and could invalidate the iterator in mid-scan.
  std::vector<Answer> due;
  for (auto it = m_pending.begin(); it != m_pending.end();) {
    if (it->due <= g_frame.gameClock) {
      due.push_back(*it);
      it = m_pending.erase(it);
    } else {
      ++it;
    }
  }
  for (const Answer& a : due) {
    printLog("\ntest_echo %s: answers %d to %s", m_name.c_str(), a.value, nameOf(a.target).c_str());
    sendNotify(a.target, a.sender, a.value);
  }
}

// ---------------------------------------------------------------------------------

void Script_test_zone::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" void ON_LBUTTONUP(vec3 pos)");
  printLog("\ntest_zone %s: clicked", nameOf(owner).c_str());
  sendNotify(getObjectHandleByName("00_game_interface"), owner, 777);
}

void Script_test_zone::ON_NOTIFY(int param, OBJECT_HANDLE who) {
  KRO_TRACE(" void ON_NOTIFY(int param, OBJECT_HANDLE who)");
  printLog("\ntest_zone %s: notify %d from %s", nameOf(owner).c_str(), param, nameOf(who).c_str());
}

// ---------------------------------------------------------------------------------

Script_test_probe::~Script_test_probe() {
  // Covers a probe destroyed without ON_DESTROY, which clears m_created. One that was never
  // created, or that outlives g_app.root, writes nothing here.
  if (m_created && g_app.root) write("end");
}

void Script_test_probe::ON_CREATE() {
  KRO_TRACE(" void ON_CREATE()");
  m_created = true;
  createTimer(self(owner), 1000, -1, self(owner));
  write("created");
}

void Script_test_probe::ON_DESTROY() {
  KRO_TRACE(" void ON_DESTROY()");
  write("end");
  // Cleared after the last write, so that the destructor does not write the end again.
  m_created = false;
}

void Script_test_probe::ON_TIME(int) { write("second"); }

void Script_test_probe::ON_NOTIFY(int param, OBJECT_HANDLE who) {
  KRO_TRACE(" void ON_NOTIFY(int param, OBJECT_HANDLE who)");
  // Entries are only ever added, so each probe text repeats the whole history, oldest first.
  m_heard.push_back(std::to_string(param) + " from " + nameOf(who));
  write("notify");
}

void Script_test_probe::write(const std::string& why) { publishProbe("probe " + why + "\n" + probeText(m_heard)); }

// ---------------------------------------------------------------------------------

void registerTestScripts() {
  // A static inside the function is ready whenever the call comes, even from another source file's
  // initializer before main, and the rows then last until the program ends.
  static const ScriptRow rows[] = {
      {"test_setup.sc", makeScript<Script_test_setup>},
      {"test_echo.sc", makeScript<Script_test_echo>},
      {"test_probe.sc", makeScript<Script_test_probe>},
      {"test_zone.sc", makeScript<Script_test_zone>},
  };
  registerScripts(rows);
  ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
}
