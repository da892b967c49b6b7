/*
 * Reads the state of menus, the front end, the tutorial and the dialog player into plain structs
 * for tests. Menu read-outs go through menuOf, which finds the engine and then the menu, and items
 * are converted by itemOf, which also works out where on the screen to point. The dialog read-out
 * walks the built steps and their actions, naming each action through kindOf. A failed look-up or
 * an index out of range gives nullopt. Results are copies taken at the moment of the call, so they
 * do not follow later changes.
 */
#include "probes/Menus.h"

#include "objects/GameObject.h"
#include "probes/Lookup.h"
#include "probes/SharedProbes.h"
#include "sc-hdr/00_interface.h"
#include "sc-hdr/00_tutorial.h"
#include "sc-hdr/02_dialogs_orvelin.h"
#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/DialogEngine.h"
#include "sc-hdr/family/MenuEngine.h"

#include <utility>

// The state of this source's scripts that its read-outs read.
template <>
struct ScriptProbe<Script_00_interface> {
  using S = Script_00_interface;
  static const auto& newSlot(const S& s) { return s.newSlot; }
  static const auto& dialogKind(const S& s) { return s.dialogKind; }
  static const auto& curSave(const S& s) { return s.curSave; }
  static const auto& sounds(const S& s) { return s.sounds; }
  static const auto& editName(const S& s) { return s.editName; }
  static const auto& selectedUser(const S& s) { return s.selectedUser; }
};

// Written for the engine class, not for one menu owner, so the light and the sliders can be read
// from any script derived from MenuEngine.
template <>
struct ScriptProbe<MenuEngine> {
  static const auto& light(const MenuEngine& e) { return e.light; }
  static const auto& volumes(const MenuEngine& e) { return e.volumes; }
};

template <>
struct ScriptProbe<Script_00_tutorial> {
  using S = Script_00_tutorial;
  static const auto& pending(const S& s) { return s.pending; }
  static const auto& plateObj(const S& s) { return s.plateObj; }
  static const auto& gameInterfaceObj(const S& s) { return s.gameInterfaceObj; }
  static const auto& shownStep(const S& s) { return s.shownStep; }
  static const auto& checkId(const S& s) { return s.checkId; }
  static const auto& arrowId(const S& s) { return s.arrowId; }
  static const auto& okId(const S& s) { return s.okId; }
};

template <>
struct ScriptProbe<Script_02_dialogs_orvelin> {
  using S = Script_02_dialogs_orvelin;
  static const auto& skipShown(const S& s) { return s.skipShown; }
  static const auto& skipHover(const S& s) { return s.skipHover; }
  static const auto& skipAlpha(const S& s) { return s.skipAlpha; }
  static const auto& skipLeft(const S& s) { return s.skipLeft; }
  static const auto& skipTop(const S& s) { return s.skipTop; }
};

namespace readout {
namespace {

// Null stands both for an object without a menu engine and for a null answer from the engine's
// menu(), so callers need a single check.
const MENU_DATA* menuOf(const std::string& object, int menu) {
  MenuEngine* e = scriptOn<MenuEngine>(object);
  return e ? e->menu(menu) : nullptr;
}

// The item has to belong to m, because its border index is looked up in m's borders.
MenuItem itemOf(const MENU_DATA& m, const ITEM& it) {
  MenuItem r;
  r.id = it.id;
  r.name = it.name;
  r.border = it.border;
  r.isText = it.isText != 0;
  r.x = it.x;
  r.y = it.y;
  r.sx = it.sx;
  r.sy = it.sy;
  r.disabled = it.disabled;
  r.slider = it.slider;
  r.checkState = it.checkState;
  r.checkAlpha = it.checkAlpha;
  const BORDER& b = m.borders[it.border];
  // A text's x is already its centre, so only other items get half their width added. With x 0.1,
  // sx 0.2 and a border at 0.3, a text is centred at 0.4 and any other item at 0.5. The border's
  // present place is used, so the point moves along with the panel.
  r.screenX = (r.isText ? it.x : it.x + it.sx / 2) + b.x;
  // Half the height is added for texts as well: y is treated as the top edge for both kinds.
  r.screenY = it.y + it.sy / 2 + b.y;
  return r;
}

// Matches the engine's constants by name, so their numeric values and order do not matter here,
// unlike a conversion by index. An action state without a case is reported as kOther.
DialogActionKind kindOf(int state) {
  switch (state) {
    case DialogEngine::ANIM_LOOP:
      return DialogActionKind::kLoop;
    case DialogEngine::OBJ_HIDE:
      return DialogActionKind::kHide;
    case DialogEngine::OBJ_SHOW:
      return DialogActionKind::kShow;
    case DialogEngine::ANIM_LINKED:
      return DialogActionKind::kLinked;
    case DialogEngine::ANIM_CLEAR_LOOP:
      return DialogActionKind::kClearLoop;
    case DialogEngine::POS_ROT:
      return DialogActionKind::kPosRot;
    case DialogEngine::ANIM_ONCE:
      return DialogActionKind::kOnce;
    case DialogEngine::ANIM_TALK:
      return DialogActionKind::kTalk;
    case DialogEngine::OBJ_NOTIFY:
      return DialogActionKind::kNotify;
    case DialogEngine::ANIM_CLEAR_TALK:
      return DialogActionKind::kClearTalk;
    default:
      return DialogActionKind::kOther;
  }
}

}  // namespace

std::optional<MenuFade> menuFade(const std::string& object, int menu) {
  const MENU_DATA* m = menuOf(object, menu);
  if (!m) return std::nullopt;
  switch (m->state) {
    case MENU_HIDDEN:
      return MenuFade::kHidden;
    case MENU_FADING_IN:
      return MenuFade::kFadingIn;
    case MENU_SHOWN:
      return MenuFade::kShown;
    case MENU_FADING_OUT:
      return MenuFade::kFadingOut;
  }
  // Reached when the state is none of the four above, so nullopt here can also mean an unknown
  // fade state, not just a missing menu.
  return std::nullopt;
}

std::optional<MenuSize> menuSize(const std::string& object, int menu) {
  const MENU_DATA* m = menuOf(object, menu);
  if (!m) return std::nullopt;
  return MenuSize{m->borderCount, m->itemCount};
}

std::optional<MenuBorder> menuBorder(const std::string& object, int menu, int border) {
  const MENU_DATA* m = menuOf(object, menu);
  // The null test must come first, as the range test reads the menu's count. Valid borders run
  // from 0 to borderCount - 1.
  if (!m || border < 0 || border >= m->borderCount) return std::nullopt;
  const BORDER& b = m->borders[border];
  return MenuBorder{b.x, b.y, b.x0, b.y0};
}

std::optional<MenuItem> menuItem(const std::string& object, int menu, int id) {
  const MENU_DATA* m = menuOf(object, menu);
  if (!m || id < 0 || id >= m->itemCount) return std::nullopt;
  // The id serves as the position in items, while the result's own id field is taken from the item
  // found there.
  return itemOf(*m, m->items[id]);
}

std::optional<MenuItem> menuItemNamed(const std::string& object, int menu, const std::string& name) {
  const MENU_DATA* m = menuOf(object, menu);
  // The test of m inside the loop condition covers a missing menu: the loop does not run and the
  // function falls through to nullopt. If two items share a name, the one with the lower index is
  // returned.
  for (int i = 0; m && i < m->itemCount; ++i)
    if (m->items[i].name == name) return itemOf(*m, m->items[i]);
  return std::nullopt;
}

std::optional<MenuLight> menuLight(const std::string& object) {
  const MenuEngine* e = scriptOn<MenuEngine>(object);
  if (!e) return std::nullopt;
  const LIGHT& light = ScriptProbe<MenuEngine>::light(*e);
  return MenuLight{light.state, light.claimed != 0, light.level};
}

std::optional<MenuVolume> menuVolume(const std::string& object, int slider) {
  const MenuEngine* e = scriptOn<MenuEngine>(object);
  if (!e) return std::nullopt;
  const std::vector<VOLUME_CTRL>& volumes = ScriptProbe<MenuEngine>::volumes(*e);
  // The size is cast to int so that the comparison stays signed. A slider of -1, the mark of an
  // item without one, gives nullopt, as does any slider when the engine has none.
  if (slider < 0 || slider >= static_cast<int>(volumes.size())) return std::nullopt;
  const VOLUME_CTRL& v = volumes[slider];
  return MenuVolume{v.vol, v.level, v.dragging != 0, v.knob};
}

std::optional<FrontEndProfiles> frontEndProfiles(const std::string& object) {
  using Probe = ScriptProbe<Script_00_interface>;
  const Script_00_interface* s = scriptOn<Script_00_interface>(object);
  if (!s) return std::nullopt;
  // Filled by position, and four of the six values sit in int fields, so the order has to follow
  // the struct's. Only the first entry of sounds is reported, as testSound.
  return FrontEndProfiles{Probe::curSave(*s),  Probe::newSlot(*s),    Probe::selectedUser(*s),
                          Probe::editName(*s), Probe::dialogKind(*s), Probe::sounds(*s)[0]};
}

std::optional<TutorialPopUp> tutorialPopUp(const std::string& object) {
  using Probe = ScriptProbe<Script_00_tutorial>;
  const Script_00_tutorial* s = scriptOn<Script_00_tutorial>(object);
  if (!s) return std::nullopt;
  TutorialPopUp p;
  p.shownStep = Probe::shownStep(*s);
  // Any non-zero pending value counts as a running countdown; the value itself is not passed on.
  p.countdown = Probe::pending(*s) != 0;
  p.plateObject = Probe::plateObj(*s);
  p.gameInterfaceObject = Probe::gameInterfaceObj(*s);
  p.okId = Probe::okId(*s);
  p.checkId = Probe::checkId(*s);
  p.arrowId = Probe::arrowId(*s);
  return p;
}

std::optional<DialogPlayerState> dialogPlayer(const std::string& object) {
  using Probe = ScriptProbe<DialogEngine>;
  // Looks for the engine base class, so whichever player derived from it runs on the object can be
  // read.
  const DialogEngine* e = scriptOn<DialogEngine>(object);
  if (!e) return std::nullopt;
  DialogPlayerState p;
  p.dialogId = Probe::dialogId(*e);
  p.curStep = Probe::curStep(*e);
  p.stepTimer = Probe::stepTimer(*e);
  p.afterCam = Probe::afterCam(*e);
  p.hasCamera = Probe::hasCamera(*e) != 0;
  // Two limits apply and the smaller wins: the count of steps in use, and kMaxSteps, which keeps
  // the index within the engine's maximum. The actions below are bounded the same way by
  // actionCount and kMaxActions.
  for (int i = 0; i < Probe::stepCount(*e) && i < DialogEngine::kMaxSteps; ++i) {
    const DialogStep& s = Probe::steps(*e)[i];
    DialogStepState step{s.text_id, s.room_cam, s.voice, s.voiceLength, {}};
    for (int a = 0; a < s.actionCount && a < DialogEngine::kMaxActions; ++a) {
      const DialogAction& d = s.actions[a];
      // The order follows DialogActionState: kind, object, both animation names, the position, the
      // turn and the message. The action's pers becomes the object handle, cast to int.
      step.actions.push_back({kindOf(d.state), static_cast<int>(d.pers), d.anim, d.anim2, d.X, d.Y, d.Z, d.rZ, d.msg});
    }
    // Moved because step is rebuilt on the next pass, which spares copying its list of actions.
    p.steps.push_back(std::move(step));
  }
  return p;
}

std::optional<DialogSkipButton> dialogSkipButton(const std::string& object) {
  using Probe = ScriptProbe<Script_02_dialogs_orvelin>;
  // Asks for this one player class, not the engine base. Another dialog player on the same object
  // therefore gives nullopt here, though dialogPlayer can still read it.
  const Script_02_dialogs_orvelin* s = scriptOn<Script_02_dialogs_orvelin>(object);
  if (!s) return std::nullopt;
  return DialogSkipButton{Probe::skipShown(*s) != 0, Probe::skipHover(*s) != 0, Probe::skipAlpha(*s),
                          Probe::skipLeft(*s), Probe::skipTop(*s)};
}

}  // namespace readout
