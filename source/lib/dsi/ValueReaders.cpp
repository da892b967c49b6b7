#include "dsi/ValueReaders.h"

#include "dsi/LoaderLog.h"

#include <OgreMath.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace dsi {

namespace {
unsigned long g_autoNameCounter = 0;

Ogre::Real component(const char* text, Ogre::Real fallback) { return text ? parseReal(text) : fallback; }

// Three components with a common fallback: the attributes "x", "y" and "z", each found by
// its one letter.
Ogre::Vector3 readTriple(pugi::xml_node element, Ogre::Real fallback) {
  const char* t[3] = {};
  for (pugi::xml_attribute a = xml::firstAttribute(element); exists(a); a = xml::nextAttribute(a)) {
    const char* name = xml::name(a);
    const unsigned axis = static_cast<unsigned char>(name[0]) - unsigned{'x'};
    if (axis < 3 && name[1] == '\0' && !t[axis]) t[axis] = xml::value(a);
  }
  return Ogre::Vector3(component(t[0], fallback), component(t[1], fallback), component(t[2], fallback));
}
}  // namespace

std::string makeAutoName() { return "dseAutoName" + std::to_string(g_autoNameCounter++); }

std::string getElementName(pugi::xml_node element) { return elementName(attributeText(element, "name")); }

std::string elementName(const char* nameAttribute) { return nameAttribute ? nameAttribute : makeAutoName(); }

const char* attributeText(pugi::xml_node element, const char* name) {
  const pugi::xml_attribute attribute = element.attribute(name);
  return attribute ? attribute.value() : nullptr;
}

bool getAttribute(pugi::xml_node element, const char* name, std::string* value) {
  const char* text = attributeText(element, name);
  if (!text) return false;
  if (value) *value = text;
  return true;
}

bool getAttributeReal(pugi::xml_node element, const char* name, Ogre::Real* value) {
  const char* text = attributeText(element, name);
  if (!text) return false;
  if (value) *value = parseReal(text);
  return true;
}

namespace {
// The C locale's blanks, which strtod skips, and its digits.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A plain decimal ("-12.375", "0.7071": no exponent, at most 19 digits whose value fits the
// 53 bits of a double's mantissa, at most 22 of them after the point) read exactly: the
// digits as an integer divided by a power of ten that a double holds exactly is rounded once,
// by the division, and so gives what strtod gives. False for anything else.
bool plainDecimal(const char* text, double& value) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const bool negative = *text == '-';
  const char* p = text + negative;
  std::uint64_t digits = 0;
  int count = 0, fraction = 0;
  for (; isDigit(*p); ++p, ++count) digits = digits * 10 + static_cast<unsigned>(*p - '0');
  if (*p == '.')
    for (++p; isDigit(*p); ++p, ++count, ++fraction) digits = digits * 10 + static_cast<unsigned>(*p - '0');
  if (count == 0 || count > 19 || fraction > 22 || *p == 'e' || *p == 'E' || digits > (std::uint64_t{1} << 53))
    return false;
  const double magnitude = static_cast<double>(digits) / kPowers[fraction];
  value = negative ? -magnitude : magnitude;
  return true;
}
}  // namespace

int parseInteger(const char* text) { return text ? std::atoi(text) : 0; }
Ogre::Real parseReal(const char* text) {
  if (!text) return 0;
  const char* start = text;
  while (isBlank(*start)) ++start;
  // A decimal number only: not hexadecimal, not "inf" or "nan", which the C library also reads.
  const char* digits = start + (*start == '+' || *start == '-');
  if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return 0;
  if (!isDigit(digits[0]) && !(digits[0] == '.' && isDigit(digits[1]))) return 0;
  // std::from_chars reads what strtod reads in the C locale, rounded alike, at a
  // fraction of its cost; it takes neither blanks nor a '+' in front, and leaves
  // values out of the double range to strtod (infinity, or zero when too small).
  if (*start == '+') ++start;
  double value = 0;
  if (plainDecimal(start, value)) return static_cast<Ogre::Real>(value);
  const std::from_chars_result read = std::from_chars(start, start + std::strlen(start), value);
  if (read.ec != std::errc()) value = std::strtod(text, nullptr);
  return static_cast<Ogre::Real>(value);
}

int readInteger(pugi::xml_node element, const char* name, int fallback) {
  const char* text = attributeText(element, name);
  return text ? parseInteger(text) : fallback;
}

Ogre::Real readReal(pugi::xml_node element, const char* name, Ogre::Real fallback) {
  const char* text = attributeText(element, name);
  return text ? parseReal(text) : fallback;
}

bool attributeIs(pugi::xml_node element, const char* name, const char* word) {
  const char* text = attributeText(element, name);
  return text && std::strcmp(text, word) == 0;
}

Ogre::ColourValue readColour(pugi::xml_node element) {
  if (!element) return Ogre::ColourValue::White;
  static const char* const kNames[] = {"r", "g", "b", "a"};
  const auto t = attributeTexts(element, kNames);
  return Ogre::ColourValue(component(t[0], 1), component(t[1], 1), component(t[2], 1), component(t[3], 1));
}

Ogre::Vector3 readVector3(pugi::xml_node element) {
  if (!element) return Ogre::Vector3::ZERO;
  return readTriple(element, 0);
}

Ogre::Vector3 readScale(pugi::xml_node element) {
  if (!element) return Ogre::Vector3::UNIT_SCALE;
  return readTriple(element, 1);
}

Ogre::Quaternion readQuaternion(pugi::xml_node element) {
  if (!element) return Ogre::Quaternion::IDENTITY;
  enum { QX, QY, QZ, QW, AXIS_X, ANGLE_X, ANGLE_Y, ANGLE_Z };
  const char* t[8] = {};
  // The four components by their second letter; the other forms by their whole names.
  for (pugi::xml_attribute a = xml::firstAttribute(element); exists(a); a = xml::nextAttribute(a)) {
    const char* name = xml::name(a);
    int slot = -1;
    if (name[0] == 'q' && name[1] != '\0' && name[2] == '\0') {
      static const char kComponents[] = "xyzw";  // QX, QY, QZ, QW
      if (const char* c = std::strchr(kComponents, name[1])) slot = QX + static_cast<int>(c - kComponents);
    } else if (name[0] == 'a') {
      if (std::strcmp(name, "axisx") == 0)
        slot = AXIS_X;
      else if (std::strcmp(name, "anglex") == 0)
        slot = ANGLE_X;
      else if (std::strcmp(name, "angley") == 0)
        slot = ANGLE_Y;
      else if (std::strcmp(name, "anglez") == 0)
        slot = ANGLE_Z;
    }
    if (slot >= 0 && !t[slot]) t[slot] = xml::value(a);
  }
  if (t[QX]) {
    // Taken as written: the scene files carry their own (possibly unnormalised) values.
    return Ogre::Quaternion(component(t[QW], 1), component(t[QX], 0), component(t[QY], 0), component(t[QZ], 0));
  }
  if (t[AXIS_X]) {
    // One axis alone does not define a rotation; the files that use this form get none.
    logWarning("rotation given as a single axis (axisx, axisy, axisz) is not a rotation, using identity");
    return Ogre::Quaternion::IDENTITY;
  }
  if (t[ANGLE_X]) {
    const Ogre::Quaternion qx(Ogre::Degree(component(t[ANGLE_X], 0)), Ogre::Vector3::UNIT_X);
    const Ogre::Quaternion qy(Ogre::Degree(component(t[ANGLE_Y], 0)), Ogre::Vector3::UNIT_Y);
    const Ogre::Quaternion qz(Ogre::Degree(component(t[ANGLE_Z], 0)), Ogre::Vector3::UNIT_Z);
    return qx * qy * qz;
  }
  return Ogre::Quaternion::IDENTITY;
}

pugi::xml_node firstChild(pugi::xml_node parent, const char* name) {
  // Only elements have names: text and CDATA are never found.
  return parent.child(name);
}

namespace {
pugi::xml_node elementFrom(pugi::xml_node node) {
  while (exists(node) && node.type() != pugi::node_element) node = xml::nextSibling(node);
  return node;
}
}  // namespace

pugi::xml_node firstElement(pugi::xml_node parent) { return elementFrom(xml::firstChild(parent)); }
pugi::xml_node nextElement(pugi::xml_node element) { return elementFrom(xml::nextSibling(element)); }

}  // namespace dsi
