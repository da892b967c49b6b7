// A passage zone of location 1: a click walks the hero to the exit and at once asks
// "01_cam_move" to fade over to the room it leads to, unless the story keeps it shut, in
// which case the hero comments instead and stays where he is. Each passage script is this
// class with its row of the passage table.
#pragma once

#include "sc-hdr/tables/Passages.h"
#include "scripts/CodeScript.h"

class PassageZone : public virtual CodeScript {
 public:
  void ON_CREATE() override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_NOTIFY(int param) override;

  OBJECT_HANDLE hero = 0;
  OBJECT_HANDLE walkMesh = 0;
  int targetRoom = 1;  // the room of the camera move (the back door picks it per click)
  const PassageRow& row;

 protected:
  explicit PassageZone(const char* script);

 private:
  // True when the guard keeps the passage shut; the shut answer has been sent then.
  bool shut(int progress, int item);
  // The inert zone ignores clicks and the pointer.
  bool inert() const;
  void arrive();
};
