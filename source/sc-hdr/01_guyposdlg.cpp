#include "sc-hdr/01_guyposdlg.h"

#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/family/Zone.h"
#include "sc-hdr/tables/HeroPoses.h"

Script_01_guyposdlg::Script_01_guyposdlg() = default;

Script_01_guyposdlg::~Script_01_guyposdlg() = default;

void Script_01_guyposdlg::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_guyposdlg::ON_NOTIFY");
  const HeroPoseRow* pose = findHeroPose(param);
  if (!pose) return;
  // The pose is the hero's, "01_guy"; without it the lookup's warning stands and nobody moves.
  const OBJECT_HANDLE h = getObjectHandleByName("01_guy");
  CHero* guy = h ? zone::hero(h) : nullptr;
  if (!guy) return;
  guy->place(Ogre::Vector3(pose->x, pose->y, pose->z), Ogre::Vector3(pose->rx, pose->ry, pose->rz));
}
