// The readers that every section of a scene file shares: attributes, numbers,
// flags, colours, vectors, scales, rotations, and the names of unnamed elements.
#pragma once

#include "dsi/XmlRecords.h"

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>
#include <pugixml.hpp>

#include <array>
#include <cstddef>
#include <cstring>
#include <string>

namespace dsi {

// The element's "name" attribute when present (an empty value counts), otherwise the
// next automatic name.
std::string getElementName(pugi::xml_node element);

// "dseAutoName" + the process-wide counter, which then goes up by one. The counter is
// shared by every kind of element and every file and is never reset.
std::string makeAutoName();

// Whether a handle refers to an attribute or node. A handle is the parser's one pointer,
// tested here without a call into the library (its own tests are out-of-line calls,
// and the loader makes one for every attribute and element it passes).
inline bool exists(pugi::xml_attribute attribute) {
  static_assert(sizeof(attribute) == sizeof(void*), "an attribute handle is one pointer");
  void* pointer;
  std::memcpy(&pointer, &attribute, sizeof pointer);
  return pointer != nullptr;
}
inline bool exists(pugi::xml_node node) {
  static_assert(sizeof(node) == sizeof(void*), "a node handle is one pointer");
  void* pointer;
  std::memcpy(&pointer, &node, sizeof pointer);
  return pointer != nullptr;
}

// The attribute's text, or null when the element lacks it.
const char* attributeText(pugi::xml_node element, const char* name);

// The texts of the named attributes, gathered in one walk over the element's attributes
// instead of one search each; null for each one that is missing (as attributeText).
template <std::size_t N>
std::array<const char*, N> attributeTexts(pugi::xml_node element, const char* const (&names)[N]) {
  std::array<const char*, N> texts{};
  for (pugi::xml_attribute a = xml::firstAttribute(element); exists(a); a = xml::nextAttribute(a)) {
    const char* name = xml::name(a);
    for (std::size_t i = 0; i < N; ++i) {
      // The first two letters before the whole name (the names asked for are never empty).
      if (names[i][0] == name[0] && names[i][1] == name[1] && std::strcmp(name, names[i]) == 0) {
        if (!texts[i]) texts[i] = xml::value(a);
        break;
      }
    }
  }
  return texts;
}

// The element's name by the naming rule, from the text of its "name" attribute (null
// when it has none).
std::string elementName(const char* nameAttribute);

// Whether the attribute is present; its value goes to *value when it is.
bool getAttribute(pugi::xml_node element, const char* name, std::string* value);
bool getAttributeReal(pugi::xml_node element, const char* name, Ogre::Real* value);

// Leading decimal number of the text (C syntax), 0 when the text does not begin with one.
int parseInteger(const char* text);
Ogre::Real parseReal(const char* text);

// The attribute as a number, or `fallback` when it is missing.
int readInteger(pugi::xml_node element, const char* name, int fallback);
Ogre::Real readReal(pugi::xml_node element, const char* name, Ogre::Real fallback);

// True when the attribute is present and equal, whole and case-sensitively, to `word`.
bool attributeIs(pugi::xml_node element, const char* name, const char* word);

// Value elements. A null (empty) element gives the kind's default (white, zero, one,
// identity); a missing component reads as that default's component.
Ogre::ColourValue readColour(pugi::xml_node element);
Ogre::Vector3 readVector3(pugi::xml_node element);
Ogre::Vector3 readScale(pugi::xml_node element);
Ogre::Quaternion readQuaternion(pugi::xml_node element);

// The first child element of that name, or null (also for a null parent).
pugi::xml_node firstChild(pugi::xml_node parent, const char* name);

// The first child that is an element, and the element after one: text and CDATA
// between elements are passed over. Null at the end (and for a null node).
pugi::xml_node firstElement(pugi::xml_node parent);
pugi::xml_node nextElement(pugi::xml_node element);

}  // namespace dsi
