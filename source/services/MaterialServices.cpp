/*
 * Changes materials by name, and the parts of a single entity by handle. Most material services go
 * through findMaterial, passOf and unitOf, each of which hands null on, so a missing material,
 * pass or unit turns the call into a quiet no-op. Only technique 0 is touched. A change to a
 * material shows on everything that uses it, whereas submeshSetVisible and setMaterial affect the
 * sub-entities of one object.
 */
#include "services/MaterialServices.h"

#include "base/Log.h"
#include "objects/GameObject.h"
#include "objects/ViewState.h"
#include "services/ObjectServices.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

const char* const kGroup = "General";

Ogre::MaterialPtr findMaterial(const char* name) {
  if (!name) return Ogre::MaterialPtr();
  return Ogre::MaterialManager::getSingleton().getByName(name);
}

// The range test comes before the cast to unsigned short, where a negative pass would wrap to a
// large index.
Ogre::Pass* passOf(const Ogre::MaterialPtr& material, int pass) {
  if (!material || material->getNumTechniques() == 0) return nullptr;
  Ogre::Technique* technique = material->getTechnique(0);
  if (pass < 0 || pass >= technique->getNumPasses()) return nullptr;
  return technique->getPass(static_cast<unsigned short>(pass));
}

Ogre::TextureUnitState* unitOf(Ogre::Pass* pass, int unit) {
  if (!pass || unit < 0 || unit >= pass->getNumTextureUnitStates()) return nullptr;
  return pass->getTextureUnitState(static_cast<unsigned short>(unit));
}

Ogre::TextureUnitState* unitOf(const char* material, int pass, int unit) {
  return unitOf(passOf(findMaterial(material), pass), unit);
}

// Multiplies the texture's alpha by a: 0.8 in the texture with a = 0.5 gives 0.4. Each call
// replaces the operation, so repeated calls do not accumulate. The 0.0f before a is the manual
// value of the first source, unused because that source is the texture.
void applyAlpha(Ogre::TextureUnitState* unit, float a) {
  if (unit) unit->setAlphaOperation(Ogre::LBX_MODULATE, Ogre::LBS_TEXTURE, Ogre::LBS_MANUAL, 0.0f, a, 0.0f);
}

// Combines the texture's colour, as first operand, with the fixed colour; for a subtraction the
// result is therefore texture minus (r, g, b). Black only fills the unused manual slot of the
// first source.
void applyColourOp(Ogre::TextureUnitState* unit, Ogre::LayerBlendOperationEx op, float r, float g, float b) {
  if (unit)
    unit->setColourOperationEx(op, Ogre::LBS_TEXTURE, Ogre::LBS_MANUAL, Ogre::ColourValue::Black,
                               Ogre::ColourValue(r, g, b), 0.0f);
}

// The engine operation of a colour type; false for types that change nothing.
bool colourOperation(int type, Ogre::LayerBlendOperationEx& op) {
  static const Ogre::LayerBlendOperationEx kOps[] = {Ogre::LBX_ADD, Ogre::LBX_MODULATE, Ogre::LBX_SUBTRACT};
  // On false op stays unset, so a caller must test the result before reading it.
  if (type < 0 || type >= 3) return false;
  op = kOps[type];
  return true;
}

bool groupHolds(const std::string& file) {
  return Ogre::ResourceGroupManager::getSingleton().resourceExists(kGroup, file);
}

// The three characters after the last full stop (the first three without one)
// replaced by `ext`.
std::string withExtension(const std::string& name, const char* ext) {
  // For "wall.v2.tga" the last stop is at 7, so three characters from 8 are replaced, giving
  // "wall.v2.png". A name that ends in a stop gets the extension appended, since the position then
  // equals the length.
  const size_t dot = name.rfind('.');
  const size_t at = dot == std::string::npos ? 0 : dot + 1;
  std::string out = name;
  out.replace(at, 3, ext);
  return out;
}

}  // namespace

void MaterialServices::materialSetTextureScale(const char* material, float su, float sv) {
  if (Ogre::TextureUnitState* u = unitOf(material, 0, 0)) u->setTextureScale(su, sv);
}

void MaterialServices::materialSetTextureScroll(const char* material, float u, float v) {
  materialSetPassTextureScroll(material, 0, 0, u, v);
}

void MaterialServices::materialSetPassTextureScroll(const char* material, int pass, int unit, float u, float v) {
  if (Ogre::TextureUnitState* t = unitOf(material, pass, unit)) t->setTextureScroll(u, v);
}

void MaterialServices::materialSetAlpha(const char* material, float a) { applyAlpha(unitOf(material, 0, 0), a); }

void MaterialServices::materialSetPassAlpha(const char* material, int pass, float a) {
  // A given pass changes its unit 0 only, while -1 reaches all texture units of all passes.
  if (pass != -1) {
    applyAlpha(unitOf(material, pass, 0), a);
    return;
  }
  Ogre::MaterialPtr m = findMaterial(material);
  if (!m || m->getNumTechniques() == 0) return;
  for (Ogre::Pass* p : m->getTechnique(0)->getPasses())
    for (Ogre::TextureUnitState* t : p->getTextureUnitStates()) applyAlpha(t, a);
}

// Unlike materialSetPassAlpha with -1, this touches just the first unit of each pass and picks the
// method by how the pass blends.
void MaterialServices::materialSetAlphaAllPasses(const char* material, float a) {
  Ogre::MaterialPtr m = findMaterial(material);
  if (!m || m->getNumTechniques() == 0) return;
  for (Ogre::Pass* p : m->getTechnique(0)->getPasses()) {
    Ogre::TextureUnitState* t = unitOf(p, 0);
    if (!t) continue;
    // A pass whose source factor is the source alpha fades through alpha. In the others the colour
    // is scaled towards black instead: a = 0.5 turns (0.8, 0.4, 0.2) into (0.4, 0.2, 0.1), and at
    // 0 an additive pass adds nothing.
    if (p->getSourceBlendFactor() == Ogre::SBF_SOURCE_ALPHA)
      applyAlpha(t, a);
    else
      applyColourOp(t, Ogre::LBX_MODULATE, a, a, a);
  }
}

void MaterialServices::materialSetColour(const char* material, int type, float r, float g, float b) {
  materialSetPassColour(material, 0, type, r, g, b);
}

void MaterialServices::materialSetPassColour(const char* material, int pass, int type, float r, float g, float b) {
  Ogre::LayerBlendOperationEx op;
  // An unknown type ends here, before the material is even looked up.
  if (colourOperation(type, op)) applyColourOp(unitOf(material, pass, 0), op, r, g, b);
}

void MaterialServices::materialSetTexturePassUnit(const char* material, int pass, int unit, const char* texture) {
  Ogre::MaterialPtr m = findMaterial(material);
  // The material and its technique are tested here, although passOf would cover both, so that each
  // case gets its own log line. A missing pass, unit or texture name returns silently below.
  if (!m) {
    printLog("\n!!!!!!!!\nCVirtualScript::materialSetTexturePassUnit(): mMaterial [%s] is empty\n",
             material ? material : "");
    return;
  }
  if (m->getNumTechniques() == 0) {
    printLog("\n!!!!!!!!\nWARNING: can't get technique 0 from material %s\n", material);
    return;
  }
  Ogre::TextureUnitState* t = unitOf(passOf(m, pass), unit);
  if (!t || !texture) return;

  std::string name = texture;
  // A name found in any group, or in General, is used as it stands. Otherwise "wall.tga" becomes
  // "wall.png" if General holds that file, and "wall.jpg" if not; the jpg name is taken without a
  // further check.
  if (!Ogre::TextureManager::getSingleton().resourceExists(name, Ogre::RGN_AUTODETECT) && !groupHolds(name)) {
    name = withExtension(name, "png");
    if (!groupHolds(name)) name = withExtension(name, "jpg");
  }
  // Logs the name after the extension has been settled. The file is opened for appending and
  // closed again for each name, and a failed open does not keep the texture from being set.
  if (g_view.log) {
    if (FILE* f = std::fopen("load.log", "a")) {
      std::fprintf(f, "%s\n", name.c_str());
      std::fclose(f);
    }
  }
  t->setTextureName(name, Ogre::TEX_TYPE_2D);
}

int MaterialServices::resourceExists(const char* fileName) { return fileName && groupHolds(fileName) ? 1 : 0; }

void MaterialServices::submeshSetVisible(OBJECT_HANDLE h, const char* material, int show) {
  CGameObject* o = serviceObject(h);
  if (!o) return;
  if (!o->entity) {
    printLog("\nERRROR: submeshSetVisible(): There is not entity on %s", o->nodeName().c_str());
    return;
  }
  if (!material) return;
  const size_t n = o->entity->getNumSubEntities();
  for (size_t i = 0; i < n; ++i) {
    Ogre::SubEntity* sub = o->entity->getSubEntity(i);
    if (!sub) break;
    // Compares with the material each part has now, so after setMaterial the new name must be
    // given. The loop goes on after a match, as several parts may share a material.
    if (sub->getMaterialName() == material) sub->setVisible(show != 0);
  }
}

void MaterialServices::setMaterial(OBJECT_HANDLE h, int index, const char* material) {
  CGameObject* o = serviceObject(h);
  if (!o || !o->node) {
    // The log prints both pointers cut to the width of unsigned, so on a 64-bit build only their
    // low bits appear.
    printLog("\nERROR: setMaterial(): There is no object(0x%x) or no node(0x%x)",
             static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(o)),
             static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(o ? o->node : nullptr)));
    return;
  }
  const std::string name = material ? material : "";
  const std::string& node = o->nodeName();
  if (!o->entity) {
    printLog("\n!!!!!!!!!!!\nERROR: CVirtualScript::setMaterial(): There is not entity on %s (material: %s)\n!!!!!!!!!!!\n",
             node.c_str(), name.c_str());
    return;
  }
  const int n = static_cast<int>(o->entity->getNumSubEntities());
  // With three sub-entities, 0 to 2 set one part, -1 sets all three, and 3 or -2 is logged and
  // changes nothing. The test guards the cast to size_t, which would make a negative index huge.
  if (index != -1) {
    if (index < 0 || index >= n) {
      printLog("\nERROR: setMaterial(): Can not get subentity %d in node %s", index, node.c_str());
      return;
    }
    o->entity->getSubEntity(static_cast<size_t>(index))->setMaterialName(name);
    return;
  }
  for (int i = 0; i < n; ++i) {
    Ogre::SubEntity* sub = o->entity->getSubEntity(static_cast<size_t>(i));
    if (!sub) {
      printLog("\nERROR: setMaterial(): What are f...!! Can not get subentity %d in node %s", i, node.c_str());
      return;
    }
    sub->setMaterialName(name);
  }
}
