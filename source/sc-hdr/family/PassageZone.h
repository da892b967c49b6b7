// A passage zone: a click walks the hero to the exit and at once asks "01_cam_move" to
// fade over to the room it leads to, unless the zone stays shut, in which case the hero
// comments instead and stays where he is. Each passage script is this class with its row
// of the passage table; the row's gate, when it has one, is the passage that an item
// opens. A passage the story keeps shut in its own way overrides the hooks.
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

 protected:
  explicit PassageZone(const char* script) : PassageZone(passageRow(script)) {}
  explicit PassageZone(const PassageRow& r) : targetRoom(r.room), row(r) {}

  // While true the zone ignores clicks and the pointer.
  virtual bool inert() const { return false; }
  // True when the passage stays shut for this click; the shut answer has been sent then.
  // By default the gate's rule (no gate: always open).
  virtual bool shut(int progress, int item);
  // The walk-mesh object the hero walks on (by default the one looked up at creation).
  virtual OBJECT_HANDLE walkSurface() { return walkMesh; }
  // On the open path, once the walk has started and before the arrival.
  virtual void onTheWay(int progress) {}
  // The arrival: the gate's opening while it is shut, then the camera move and the
  // row's reached variable.
  virtual void arrive();

  // The gate's variable is 1 (a passage without a gate is open).
  bool opened() const;
  void moveCamera();  // the fade over to `targetRoom`, camera 01
  // A walk of the story's: the hero walks there with this zone as the requester and the
  // arrival runs when he arrives (through the zone's notify with his handle); at once when
  // he cannot walk.
  void walkThenArrive(vec3 target, float turn, bool finalTurn = true);

  OBJECT_HANDLE hero = 0;
  OBJECT_HANDLE walkMesh = 0;
  int targetRoom = 1;  // the room of the camera move (the row's, unless a hook picks another)
  const PassageRow& row;
};
