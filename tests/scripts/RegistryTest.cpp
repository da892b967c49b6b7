/*
 * Checks the registry that turns a script's file name into a new script object. One table holds
 * the expected names; every one of them must give an object of its own class, with a class name
 * built from the file name, and the table must be as long as the registry. A script added to or
 * taken from the game therefore has to change the table too. Nothing is registered here, so the
 * game's scripts must be linked in and registered before the tests run. The remaining tests cover
 * separate instances and exact matching of names.
 */
#include "scripts/CodeScript.h"
#include "scripts/ScriptRegistry.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace {

// The class name of a script made by the registry (its dynamic type), as the source spells it.
std::string className(const CodeScript& s) {
  // Stays 0 when the name could be decoded; a failure makes className fall back to the raw name
  // from typeid.
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, or null on failure. The caller owns it, so the
  // pointer releases it with free and not delete.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(s).name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(typeid(s).name());
}

// Every script file of the game, as the scene data names them.
const char* const kScriptFiles[] = {
      "_00_movies.sc",
      "00_billbord_depth_glow.sc",
      "00_click_task.sc",
      "00_exit.sc",
      "00_fader.sc",
      "00_ginterface.sc",
      "00_hint.sc",
      "00_interf_bk.sc",
      "00_interface.sc",
      "00_lm_switcher.sc",
      "00_loader.sc",
      "00_logo.sc",
      "00_minigame_interf.sc",
      "00_move_side_zone.sc",
      "00_movies.sc",
      "00_msg.sc",
      "00_near_open_zone.sc",
      "00_near_plane_mini.sc",
      "00_near_plane_zone.sc",
      "00_particles.sc",
      "00_sfx_env.sc",
      "00_super_effect.sc",
      "00_title.sc",
      "00_trigger.sc",
      "00_tutorial.sc",
      "01_01_az_to02.sc",
      "01_01_lights1.sc",
      "01_02_az_admin.sc",
      "01_02_az_director.sc",
      "01_02_az_to01.sc",
      "01_02_az_to03.sc",
      "01_02_az_to04.sc",
      "01_02_az_to05.sc",
      "01_02_az_to06.sc",
      "01_02_az_to12.sc",
      "01_02_photo.sc",
      "01_02_sparkle.sc",
      "01_03_az_plate.sc",
      "01_03_death.sc",
      "01_05_az_papers.sc",
      "01_06_az_director.sc",
      "01_06_az_picture_01.sc",
      "01_06_az_plan.sc",
      "01_08_cup1.sc",
      "01_09_az_map_01.sc",
      "01_09_middle.sc",
      "01_09_vlight.sc",
      "01_10_shadow.sc",
      "01_12_az_admin.sc",
      "01_12_az_gm.sc",
      "01_13_az_cloak.sc",
      "01_14_az_amulet_02.sc",
      "01_14_az_crystal_01.sc",
      "01_16_az_cylinder.sc",
      "01_16_az_disk.sc",
      "01_17_base.sc",
      "01_17_pin.sc",
      "01_18_az_btn.sc",
      "01_18_base.sc",
      "01_19_base.sc",
      "01_19_pc.sc",
      "01_20_bk.sc",
      "01_21_az_item.sc",
      "01_21_base.sc",
      "01_25_base.sc",
      "01_27_base.sc",
      "01_28_kol.sc",
      "01_31_foto.sc",
      "01_az_suitpart.sc",
      "01_az_ticketroom.sc",
      "01_delitem.sc",
      "01_guyposdlg.sc",
      "01_inv_onoff.sc",
      "01_items.sc",
      "01_perscomments.sc",
      "01_wp.sc",
      "02_01_az_barrel.sc",
      "02_01_az_can.sc",
      "02_01_az_crane.sc",
      "02_01_az_dev1.sc",
      "02_01_az_leg.sc",
      "02_01_az_raven.sc",
      "02_01_az_to03.sc",
      "02_01_az_to05.sc",
      "02_01_can1.sc",
      "02_01_can2.sc",
      "02_01_leg2.sc",
      "02_01_middle1.sc",
      "02_01_rgear.sc",
      "02_03_fleaf.sc",
      "02_05_az_to01.sc",
      "02_05_az_to06.sc",
      "02_05_az_to09.sc",
      "02_05_ipkiscmt.sc",
      "02_06_az_dad.sc",
      "02_06_az_kamin.sc",
      "02_06_zelje.sc",
      "02_08_az_bottle_03.sc",
      "02_08_az_clip.sc",
      "02_08_az_flower_05.sc",
      "02_09_az_door1.sc",
      "02_09_az_to10.sc",
      "02_11_base.sc",
      "02_11_gear.sc",
      "02_12_az_pipka.sc",
      "02_12_base.sc",
      "02_13_base.sc",
      "02_13_part.sc",
      "02_14_az_place.sc",
      "02_14_base.sc",
      "02_29_bk.sc",
      "02_30_base.sc",
      "02_31_base.sc",
      "02_cam_move.sc",
      "02_dad_sevil.sc",
      "02_delitem.sc",
      "02_dialogs.sc",
      "02_dialogs_orvelin.sc",
      "02_showingredients.sc",
      "03_01_az_batterfly.sc",
      "03_01_az_mirror.sc",
      "03_01_az_to03.sc",
      "03_01_light2.sc",
      "03_01_rectcolumn.sc",
      "03_01_wp_mirror.sc",
      "03_02_az_watches.sc",
      "03_02_nina.sc",
      "03_02_wings.sc",
      "03_06_base.sc",
      "03_06_part.sc",
      "03_07_base.sc",
      "03_07_mirror_p.sc",
      "03_08_base.sc",
      "03_cmt.sc",
      "03_delitem.sc",
      "04_01_az_to02.sc",
      "04_01_az_watchman.sc",
      "04_02_az_director.sc",
      "04_02_az_generator.sc",
      "04_02_az_nina.sc",
      "04_02_az_rival.sc",
      "04_02_az_to01.sc",
      "04_02_az_to03.sc",
      "04_02_bk.sc",
      "04_03_az_to08.sc",
      "04_03_az_toy.sc",
      "04_08_az_lamps.sc",
      "04_09_base.sc",
      "04_09_wire.sc",
      "04_10_base.sc",
      "04_25_base.sc",
      "04_31_bk.sc",
      "04_showladder.sc",
      "05_01_az_to03.sc",
      "05_01_az_to04.sc",
      "05_01_az_to08.sc",
      "05_01_cp1.sc",
      "05_02_az_adv.sc",
      "05_02_az_prilavok.sc",
      "05_02_az_psybook.sc",
      "05_04_az_psych.sc",
      "05_04_az_table.sc",
      "05_04_middle.sc",
      "05_04_tabletki.sc",
      "05_08_az_comp.sc",
      "05_08_az_grating.sc",
      "05_08_az_mom.sc",
      "05_08_middle.sc",
      "05_10_az_grating.sc",
      "05_12_az_card.sc",
      "05_12_base.sc",
      "05_13_base.sc",
      "05_13_pill.sc",
      "05_14_base.sc",
      "05_14_sign.sc",
      "05_15_domofon.sc",
      "05_20_bk.sc",
      "05_31_base.sc",
      "05_az_engine.sc",
      "05_showcoins.sc",
      "05_showkey.sc",
};

TEST(ScriptRegistry, CreatesADistinctClassForEveryScriptFile) {
  // type_info can be neither copied nor ordered, so the set holds type_index, which wraps it.
  std::set<std::type_index> classes;
  std::set<std::string> names;
  for (const char* file : kScriptFiles) {
    // createScript hands over a plain pointer that the caller has to delete; the unique_ptr does
    // so at the end of each round.
    std::unique_ptr<CodeScript> s(createScript(file));
    // Stops at the first name the registry does not know, as the checks below use the object.
    ASSERT_NE(s, nullptr) << file;
    // A new script belongs to no object and has no name yet: creating one does not call setOwner
    // or init for it.
    EXPECT_EQ(s->owner, 0) << file;
    EXPECT_TRUE(s->name.empty()) << file;
    // Script_<file without ".sc"> is the class's name.
    const std::string expected = "Script_" + std::string(file).substr(0, std::string(file).size() - 3);
    // Through a reference to a polymorphic class, typeid gives the type of the object that was
    // made, not CodeScript.
    const CodeScript& script = *s;
    // The raw name from typeid holds the class's identifier unchanged, so a search works without
    // decoding it. For 01_17_base.sc the last three characters go and Script_01_17_base is looked
    // for. A search also accepts a longer name: Script_02_dialogs is found within
    // Script_02_dialogs_orvelin. The next test compares such pairs exactly.
    EXPECT_NE(std::string(typeid(script).name()).find(expected), std::string::npos) << file;
    classes.insert(typeid(script));
    names.insert(file);
  }
  // Two files that shared a class would make the first set smaller than the second.
  EXPECT_EQ(classes.size(), names.size());
  // A name listed twice enters the set once, so the set would be one shorter than the table.
  EXPECT_EQ(names.size(), sizeof kScriptFiles / sizeof kScriptFiles[0]);
  // With each listed name known to the registry, equal counts mean that it holds no name beyond
  // the table.
  EXPECT_EQ(scriptCount(), static_cast<int>(names.size()));
}

TEST(ScriptRegistry, EachCallMakesANewInstance) {
  std::unique_ptr<CodeScript> a(createScript("01_17_base.sc"));
  std::unique_ptr<CodeScript> b(createScript("01_17_base.sc"));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Both objects are alive here, so different addresses do mean different objects; memory freed by
  // a first one could have been used again for the second.
  EXPECT_NE(a.get(), b.get());
  // The decoded name carries no namespace in front, so the script classes have to stay in the
  // global one.
  EXPECT_EQ(className(*a), "Script_01_17_base");
  // An owner set on one instance must not appear on the other, which would happen if the two
  // shared that state.
  a->setOwner(5);
  EXPECT_EQ(b->owner, 0);

  struct Pair {
    const char* name;
    const char* type;
  };
  // Names that are easy to mix up: one that begins like another, and two that differ by a leading
  // underscore. The underscore is kept, so _00_movies.sc gives Script__00_movies with two of them.
  const Pair pairs[] = {{"02_dialogs.sc", "Script_02_dialogs"},
                        {"02_dialogs_orvelin.sc", "Script_02_dialogs_orvelin"},
                        {"_00_movies.sc", "Script__00_movies"},
                        {"00_movies.sc", "Script_00_movies"}};
  for (const Pair& p : pairs) {
    std::unique_ptr<CodeScript> s(createScript(p.name));
    ASSERT_NE(s, nullptr) << p.name;
    EXPECT_EQ(className(*s), p.type) << p.name;
  }
}

TEST(ScriptRegistry, NamesMustMatchExactly) {
  // Near misses of real names: no extension, other case, a space before or after, a folder in
  // front, the extension twice, a header's extension. The lookup does no trimming, case folding or
  // path stripping, and the empty name gives null like the rest.
  const char* const unknown[] = {"01_17_base",     "01_17_BASE.sc", " 01_17_base.sc", "01_17_base.sc ",
                                 "01_17_base.SC",  "",              ".sc",            "sc-hdr/01_17_base.sc",
                                 "01_17_base.sc.sc", "00_ginterface.h"};
  // The brackets in the message make leading and trailing spaces, and the empty name, visible when
  // a case fails.
  for (const char* name : unknown) EXPECT_EQ(createScript(name), nullptr) << '[' << name << ']';
}

}  // namespace
