// The relay scripts: for each relay's script, the number it listens for, the number it
// sends on and to whom (with its own handle as sender), and the game variables that must
// hold for it to pass the number on, and the form of its notify handler.
#pragma once

// A game variable that must have this value.
struct VarIs {
  const char* name;  // null: no condition
  int value;
};

struct RelayRow {
  const char* script;    // the relay's script file
  int heard;             // the number it passes on; every other does nothing
  int sent;              // what it sends instead
  const char* receiver;  // to this scene object
  VarIs when[2];         // all must hold (unused ones have a null name)
  bool withSender = false;  // it listens with the form of ON_NOTIFY that names the sender
};

extern const RelayRow kRelays[];

// The row of a relay's script file; throws std::out_of_range for any other name.
const RelayRow& relayRow(const char* script);
