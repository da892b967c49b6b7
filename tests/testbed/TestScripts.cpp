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
#include <fstream>
#include <sstream>

namespace {

CGameObject* self(OBJECT_HANDLE owner) { return getObjectByHandle(owner); }

std::string nameOf(OBJECT_HANDLE h) {
  if (!h) return "none";
  CGameObject* o = getObjectByHandle(h);
  return o ? o->nodeName() : "none";
}

const std::map<std::string, std::string>& paramsOf(OBJECT_HANDLE owner) {
  static const std::map<std::string, std::string> none;
  CGameObject* o = self(owner);
  return o ? o->parameters : none;
}

std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) parts.push_back(part);
  return parts;
}

void describeElement(std::ostringstream& out, const std::string& overlay, Ogre::OverlayElement* e) {
  out << "element " << overlay << "/" << e->getName() << " shown=" << (e->isVisible() ? 1 : 0)
      << " left=" << e->getLeft() << " top=" << e->getTop() << " width=" << e->getWidth()
      << " height=" << e->getHeight() << " material=" << e->getMaterialName() << " caption=" << e->getCaption() << "\n";
  if (e->isContainer()) {
    auto* c = static_cast<Ogre::OverlayContainer*>(e);
    for (const auto& child : c->getChildren()) describeElement(out, overlay, child.second);
  }
}

}  // namespace

std::string probeText(const std::vector<std::string>& heard) {
  return "clock " + std::to_string(g_frame.gameClock) + "\n" + probeFacts(heard);
}

std::string probeFacts(const std::vector<std::string>& heard) {
  std::ostringstream out;
  for (const std::string& h : heard) out << "heard " << h << "\n";
  for (const auto& v : g_app.options.vars) out << "var " << v.first << " " << v.second << "\n";
  for (const auto& o : g_app.options.options) out << "opt " << o.first << " " << o.second.text << "\n";
  out << "picking " << (g_app.pickingOff ? 0 : 1) << "\n";
  out << "pointer " << (g_app.input && g_app.input->pointerActive ? 1 : 0) << "\n";
  if (Ogre::OverlayManager* om = Ogre::OverlayManager::getSingletonPtr()) {
    auto it = om->getOverlayIterator();
    while (it.hasMoreElements()) {
      Ogre::Overlay* o = it.getNext();
      out << "overlay " << o->getName() << " shown=" << (o->isVisible() ? 1 : 0) << " zorder=" << o->getZOrder()
          << "\n";
      for (Ogre::OverlayContainer* c : o->get2DElements()) describeElement(out, o->getName(), c);
    }
  }
  return out.str();
}

// ---------------------------------------------------------------------------------

void Script_test_setup::ON_CREATE() {
  KRO_TRACE(" void ON_CREATE()");
  const auto& params = paramsOf(owner);
  for (const auto& p : params) {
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
  if (param != kSendNow || who != owner) return;
  const auto& params = paramsOf(owner);
  auto send = params.find("send");
  if (send == params.end()) return;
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
  const int due = g_frame.gameClock + m_delay;
  const OBJECT_HANDLE to = who ? who : getObjectHandleByName("00_game_interface");
  if (m_name == "00_loader") {
    m_pending.push_back({due, to, 0, 777});
    m_pending.push_back({due, getObjectHandleByName("00_game_interface"), owner, 555});
    return;
  }
  int answer = param;
  for (const auto& m : m_map)
    if (m.first == param) answer = m.second;
  m_pending.push_back({due, to, owner, answer});
}

void Script_test_echo::ON_TIME(int) {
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
  m_created = false;
}

void Script_test_probe::ON_TIME(int) { write("second"); }

void Script_test_probe::ON_NOTIFY(int param, OBJECT_HANDLE who) {
  KRO_TRACE(" void ON_NOTIFY(int param, OBJECT_HANDLE who)");
  m_heard.push_back(std::to_string(param) + " from " + nameOf(who));
  write("notify");
}

void Script_test_probe::write(const std::string& why) {
  // The second's look writes only where a fact other than the clock changed since the last
  // write; the notifies, the start and the end always write.
  std::string facts = probeFacts(m_heard);
  if (why == "second" && facts == m_written) return;
  const std::string text = "probe " + why + "\nclock " + std::to_string(g_frame.gameClock) + "\n" + facts;
  m_written = std::move(facts);
  // Written beside and then renamed, so that a reader never sees half a file.
  {
    std::ofstream out("probe.txt.new", std::ios::trunc);
    out << text;
  }
  std::rename("probe.txt.new", "probe.txt");
}

// ---------------------------------------------------------------------------------

void registerTestScripts() {
  static const ScriptRow rows[] = {
      {"test_setup.sc", makeScript<Script_test_setup>},
      {"test_echo.sc", makeScript<Script_test_echo>},
      {"test_probe.sc", makeScript<Script_test_probe>},
      {"test_zone.sc", makeScript<Script_test_zone>},
  };
  registerScripts(rows);
  ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
}
