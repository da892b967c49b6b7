/*
 * Sends hand-made messages to small scripts and checks what dispatch does with each: which
 * handlers run, in what order and with what arguments, and what reaches the log and the trace. A
 * recording script turns its handler calls into strings, so a whole sequence is compared as one
 * list. The log tests listen on Ogre's default log through a fixture. The trace is global state,
 * so the tests that use it reset it, switch it on, run their scripts in an inner scope, read the
 * text, then switch it off and reset it again.
 */
#include "LogLines.h"
#include "base/Log.h"
#include "scripts/CodeScript.h"

#include <OgreException.h>
#include <OgreLog.h>
#include <OgreLogManager.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records every handler of the dispatch with its arguments.
class AllHandlers : public CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;
  static constexpr const char* kTraceHeader = "source/sc-hdr/test_all.h";
  // The trace is expected to print this text ahead of the handlers of this class.
  std::vector<std::string> seen;
  bool throwInPlainNotify = false;

  void ON_CREATE() override { add("CREATE"); }
  void ON_DESTROY() override { add("DESTROY"); }
  void ON_TIME(int param) override { add("TIME(" + std::to_string(param) + ")"); }
  void ON_TIME() override { add("TIME()"); }
  void ON_LBUTTONDOWN(vec3 p) override { add("DOWN(" + v(p) + ")"); }
  void ON_LBUTTONDOWN() override { add("DOWN()"); }
  void ON_LBUTTONUP(vec3 p) override { add("UP(" + v(p) + ")"); }
  void ON_LBUTTONUP() override { add("UP()"); }
  void ON_NOTIFY(int param) override { add("NOTIFY(" + std::to_string(param) + ")"); }
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override {
    KRO_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE who)");
    add("NOTIFY(" + std::to_string(param) + "," + std::to_string(who) + ")");
  }
  void ON_NOTIFY() override {
    add("NOTIFY()");
    // Thrown after the call is recorded, so seen shows how far the dispatch got.
    if (throwInPlainNotify) OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "missing", "test");
  }
  void ON_SOUND(int id) override { add("SOUND(" + std::to_string(id) + ")"); }
  void ON_SOUND() override { add("SOUND()"); }
  void ON_SETFOCUS() override { add("SETFOCUS"); }
  void ON_KILLFOCUS() override { add("KILLFOCUS"); }
  void ON_ACTIVATE() override { add("ACTIVATE"); }
  void ON_SPARE() override { add("SPARE"); }

 private:
  void add(const std::string& s) { seen.push_back(s); }
  // %g drops trailing zeros, so the point (1.5, -2.0, 0.25) reads "1.5,-2,0.25" in the expected
  // strings.
  static std::string v(vec3 p) {
    char b[64];
    std::snprintf(b, sizeof b, "%g,%g,%g", p.x, p.y, p.z);
    return b;
  }
};

// A family base that traces its handler, and a script of that family with its own header.
class TracedFamily : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;
  static constexpr const char* kTraceHeader = "source/sc-hdr/family/TestFamily.h";
  // Inherited by TracedMember, so this one body runs under two different header names.
  void ON_CREATE() override { KRO_TRACE(" ON_CREATE()"); }
};

// Overrides no handler and differs from its base in the header name alone, which lets the trace
// test tell whose header is printed.
class TracedMember : public TracedFamily {
 public:
  KRO_SCRIPT_HANDLERS;
  static constexpr const char* kTraceHeader = "source/sc-hdr/test_member.h";
};

// The point and the target keep their defaults; tests that need a point fill in the message
// themselves.
CMessage message(int type, int param, int param2) {
  CMessage m;
  m.type = type;
  m.param = param;
  m.param2 = param2;
  return m;
}

TEST(CodeScriptDispatch, CallsTheHandlersOfEachTypeInOrder) {
  struct Case {
    int type;
    std::vector<std::string> calls;
  };
  // Each case is sent with 7 as the first word and 104 as the second, so the number in a string
  // tells which word the handler got. The form without arguments runs before those with them. The
  // last three types call no handler.
  const Case cases[] = {
      {MSG_CREATE, {"CREATE"}},
      {MSG_DESTROY, {"DESTROY"}},
      {MSG_TIME, {"TIME()", "TIME(104)"}},  // the timer id is the second word
      {MSG_SETFOCUS, {"SETFOCUS"}},
      {MSG_KILLFOCUS, {"KILLFOCUS"}},
      {MSG_NOTIFY, {"NOTIFY()", "NOTIFY(7)", "NOTIFY(7,0)"}},  // no sender: handle 0
      {MSG_SOUND, {"SOUND()", "SOUND(7)"}},
      {MSG_ACTIVATE, {"ACTIVATE"}},
      {MSG_SPARE, {"SPARE"}},
      {11, {}},
      {MSG_LOADSCENE, {}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    // A new script per case, so seen holds the calls of one message.
    AllHandlers s;
    s.dispatch(message(c.type, 7, 104));
    EXPECT_EQ(s.seen, c.calls) << "type " << c.type;
  }
}

TEST(CodeScriptDispatch, ButtonsCarryThePoint) {
  for (int type : {MSG_LBUTTONDOWN, MSG_LBUTTONUP}) {
    AllHandlers s;
    CMessage m;
    m.type = type;
    m.point.x = 1.5f;
    m.point.y = -2.0f;
    m.point.z = 0.25f;
    s.dispatch(m);
    const std::string kind = type == MSG_LBUTTONDOWN ? "DOWN" : "UP";
    EXPECT_EQ(s.seen, (std::vector<std::string>{kind + "()", kind + "(1.5,-2,0.25)"}));
  }
}

using Capture = kt::LogLines;

class DispatchLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ogre allows one LogManager at a time, so an existing one is used. The same goes for the
    // default log; one made here has its file suppressed and goes to listeners only.
    if (!Ogre::LogManager::getSingletonPtr()) new Ogre::LogManager();
    if (!Ogre::LogManager::getSingleton().getDefaultLog())
      Ogre::LogManager::getSingleton().createLog("dispatch.log", true, false, true);
    Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&cap);
  }
  // The log keeps a plain pointer to cap, so it has to be taken off before the fixture is
  // destroyed.
  void TearDown() override { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(&cap); }
  Capture cap;
};

TEST_F(DispatchLogTest, LogsEveryMessageButTimers) {
  AllHandlers s;
  ASSERT_TRUE(s.init("01_17_base.sc", "General"));
  EXPECT_EQ(s.name, "01_17_base.sc");
  s.dispatch(message(MSG_NOTIFY, 80102, 0));
  s.dispatch(message(MSG_TIME, 3, 101));
  s.dispatch(message(11, 42, 0));
  CMessage down;
  down.type = MSG_LBUTTONDOWN;
  // 1.0f has the bits 0x3F800000, which is 1065353216 as an integer, the number expected in the
  // last line.
  down.point.x = 1.0f;  // the first word, read as an integer
  s.dispatch(down);
  // Five steps give four lines: init writes the first, and the timer message writes none.
  std::vector<std::string> expected = {"Kro-> \nCodeScript 01_17_base.sc... ",
                                       "Kro-> \nMessage 7 (80102) in script 01_17_base.sc",
                                       "Kro-> \nMessage 11 (42) in script 01_17_base.sc",
                                       "Kro-> \nMessage 3 (1065353216) in script 01_17_base.sc"};
  EXPECT_EQ(cap.lines(), expected);
}

TEST_F(DispatchLogTest, AnEngineExceptionEndsOnlyThatMessage) {
  AllHandlers s;
  s.init("00_loader.sc", "General");
  // Removes the line that init wrote.
  cap.clear();
  s.throwInPlainNotify = true;
  s.dispatch(message(MSG_NOTIFY, 5, 0));
  // The plain form runs first and throws, so the two forms with arguments are not reached for this
  // message.
  EXPECT_EQ(s.seen, std::vector<std::string>{"NOTIFY()"});
  EXPECT_EQ(cap.lines(), std::vector<std::string>{"Kro-> \nERROR: Exception in script 00_loader.sc\n"});
  s.throwInPlainNotify = false;
  s.dispatch(message(MSG_NOTIFY, 6, 0));
  // One call from the message that failed and three from this one.
  EXPECT_EQ(s.seen.size(), 4u);
}

// Ogre::Exception derives from std::exception, so a wider catch in dispatch would swallow this one
// too. The test holds the catch to the engine's own type.
TEST(CodeScriptDispatch, OtherExceptionsAreNotCaught) {
  struct Thrower : CodeScript {
    void ON_CREATE() override { throw std::runtime_error("not the engine's"); }
  } s;
  EXPECT_THROW(s.dispatch(message(MSG_CREATE, 0, 0)), std::runtime_error);
}

TEST(CodeScriptDispatch, AScriptCanCallTheFormsItDoesNotOverride) {
  struct OneForm : virtual CodeScript {
    // Declaring one ON_NOTIFY hides the base's other forms in C++. The call with a single argument
    // in poke compiles because this macro makes them visible again.
    KRO_SCRIPT_HANDLERS;
    std::vector<int> got;
    void ON_NOTIFY(int param, OBJECT_HANDLE who) override { got.push_back(param + who); }
    void poke() {
      ON_NOTIFY(3);  // the base's empty form
      ON_NOTIFY(3, 4);
    }
  } s;
  s.poke();
  // The empty form adds nothing, so the one entry is 3 + 4 from the form with two arguments.
  EXPECT_EQ(s.got, std::vector<int>{7});
}

TEST(CodeScriptDispatch, TracedHandlersReportEntryAndExit) {
  traceReset();
  g_traceOn = true;
  {
    // The script ends with this scope, before the trace is read.
    AllHandlers s;
    s.dispatch(message(MSG_NOTIFY, 1, 0));
    s.dispatch(message(MSG_NOTIFY, 2, 0));
  }
  const std::string t = traceText();
  g_traceOn = false;
  traceReset();
  EXPECT_EQ(t.find("source/sc-hdr/test_all.h\n"), 0u) << t;
  // Searching from position 1 skips the header found at 0.
  EXPECT_EQ(t.find("source/sc-hdr/test_all.h", 1), std::string::npos) << "the header once for consecutive calls";
  // Both calls at depth 0: the guard left the first before the second began.
  size_t first = t.find("> (0) L(");
  ASSERT_NE(first, std::string::npos) << t;
  EXPECT_NE(t.find("> (0) L(", first + 1), std::string::npos) << t;
  EXPECT_NE(t.find("):  ON_NOTIFY(int param, OBJECT_HANDLE who)()\n"), std::string::npos) << t;
}

TEST(CodeScriptDispatch, TheTraceNamesTheScriptsOwnHeaderForAHandlerOfItsFamily) {
  traceReset();
  g_traceOn = true;
  {
    TracedMember member;
    // The member has to run first: its header is expected at the very start of the text, although
    // the handler's body belongs to the family.
    member.dispatch(message(MSG_CREATE, 0, 0));
    TracedFamily family;
    family.dispatch(message(MSG_CREATE, 0, 0));
  }
  const std::string t = traceText();
  g_traceOn = false;
  traceReset();
  EXPECT_EQ(t.find("source/sc-hdr/test_member.h\n"), 0u) << t;
  const size_t own = t.find("source/sc-hdr/family/TestFamily.h\n");
  ASSERT_NE(own, std::string::npos) << "the base alone names its own header\n" << t;
  // The family's header comes after the first traced ON_CREATE(), so it belongs to the second
  // script and was not printed for the member.
  EXPECT_GT(own, t.find("ON_CREATE()")) << t;
}

}  // namespace
