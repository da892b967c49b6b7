// A relay script: the small script of an object that a zone notifies so that the scenario
// sees that object as clicked. On its row's number, while the row's game variables hold,
// it sends the row's number to the row's receiver with its own handle; every other number
// does nothing, and every matching number is passed on again. Each relay script is this
// class with its row of the relay table.
#pragma once

#include "sc-hdr/tables/Relays.h"
#include "scripts/CodeScript.h"

class Relay : public virtual CodeScript {
 public:
  // The row's form of the handler passes the number on; the other does nothing.
  void ON_NOTIFY(int param) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

 protected:
  explicit Relay(const char* script) : Relay(relayRow(script)) {}
  explicit Relay(const RelayRow& r) : row(r) {}

 private:
  bool holds() const;
  void passOn(int param);

 protected:
  const RelayRow& row;
};
