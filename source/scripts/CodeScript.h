// The base of every compiled script: turns a message into calls of named handlers.
//
// A compiled script class Script_<file> derives virtually from CodeScript, overrides
// the handlers its .sc file defines, and starts every one of its functions with
// KRO_TRACE(" signature"), which reports entry and exit to the script trace; the class
// names its header for the trace in `kTraceHeader` and opens with KRO_SCRIPT_HANDLERS.
// The trace names the header of the script's own class (traceHeader), also for a
// handler that a shared family base defines.
#pragma once

#include "base/Log.h"
#include "scripts/VirtualScript.h"

#define KRO_TRACE(signature) TraceGuard kroTraceGuard_(__LINE__, traceHeader(), signature, "()")

// Keeps every form of the overloaded handlers callable in a script class that
// overrides only one of them, and gives the trace the class's own header.
#define KRO_SCRIPT_HANDLERS                                         \
  using CodeScript::ON_TIME;                                        \
  using CodeScript::ON_LBUTTONDOWN;                                 \
  using CodeScript::ON_LBUTTONUP;                                   \
  using CodeScript::ON_NOTIFY;                                      \
  using CodeScript::ON_SOUND;                                       \
  const char* traceHeader() const override { return kTraceHeader; } \
  static_assert(true, "")

class CodeScript : public CVirtualScript {
 public:
  CodeScript() = default;
  ~CodeScript() override = default;

  // Calls the handlers of the message's type; an engine exception inside a handler is
  // caught and logged, and the rest of that message is skipped.
  void dispatch(const CMessage& message) override;
  // name := scriptName; logs it; true.
  bool init(const String& scriptName, const String& resourceGroup) override;
  void setOwner(OBJECT_HANDLE handle) override { owner = handle; }

  // The header the script trace names for this script's functions.
  virtual const char* traceHeader() const { return kTraceHeader; }
  static constexpr const char* kTraceHeader = "source/scripts/CodeScript.h";

  // The handlers, in their fixed order; the base does nothing.
  virtual void ON_CREATE() {}
  virtual void ON_DESTROY() {}
  virtual void ON_TIME(int param) {}
  virtual void ON_TIME() {}
  virtual void ON_LBUTTONDOWN(vec3 pos) {}
  virtual void ON_LBUTTONDOWN() {}
  virtual void ON_LBUTTONUP(vec3 pos) {}
  virtual void ON_LBUTTONUP() {}
  virtual void ON_NOTIFY(int param) {}
  virtual void ON_NOTIFY(int param, OBJECT_HANDLE who) {}
  virtual void ON_NOTIFY() {}
  virtual void ON_SOUND(int id) {}
  virtual void ON_SOUND() {}
  virtual void ON_SETFOCUS() {}
  virtual void ON_KILLFOCUS() {}
  virtual void ON_ACTIVATE() {}  // message type 9
  virtual void ON_SPARE() {}     // message type 10

  // The game object that owns this script; set right after the object is registered.
  OBJECT_HANDLE owner = 0;

 private:
  void callHandlers(const CMessage& message);
};
