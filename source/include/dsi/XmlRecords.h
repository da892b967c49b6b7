// The parser's nodes and attributes read in place.
//
// pugixml's handles answer every question (a name, the next attribute, the first child) by a
// call into the library, which is linked as a plain archive and so never inlined; the loader
// asks several for each of the tens of thousands of elements and attributes of a scene. Behind
// each handle is one record whose fields hold those answers. At start the records of a small
// document are compared, field by field, with what the handles answer; where they agree the
// functions below read the fields themselves, otherwise (another build of the parser, with
// another layout) they call the handles. Both ways give the same answers.
#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace dsi::xml {

namespace detail {

// Where the fields of the parser's records lie, as it is built here (not its compact form):
// these types give the offsets only; the records are never read through them.
struct AttributeRecord {
  std::uintptr_t header;
  const char* name;
  const char* value;
  const AttributeRecord* previous;  // circular: the first one's is the last
  const AttributeRecord* next;
};
struct NodeRecord {
  std::uintptr_t header;
  const char* name;
  const char* value;
  const NodeRecord* parent;
  const NodeRecord* firstChild;
  const NodeRecord* previous;  // circular: the first child's is the last
  const NodeRecord* next;
  const AttributeRecord* firstAttribute;
};

// True once the check at start found the layout above; false before it ran and where the
// layout differs.
extern bool g_inPlace;

// The fields of a record, read as bytes: the record is the parser's own object, which this
// code never names by its type.
template <class Field>
Field field(const void* record, std::size_t offset) {
  Field value;
  std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof value);
  return value;
}
inline const char* nameOf(const AttributeRecord* r) { return field<const char*>(r, offsetof(AttributeRecord, name)); }
inline const char* valueOf(const AttributeRecord* r) {
  return field<const char*>(r, offsetof(AttributeRecord, value));
}
inline const AttributeRecord* nextOf(const AttributeRecord* r) {
  return field<const AttributeRecord*>(r, offsetof(AttributeRecord, next));
}
inline const char* nameOf(const NodeRecord* r) { return field<const char*>(r, offsetof(NodeRecord, name)); }
inline const char* valueOf(const NodeRecord* r) { return field<const char*>(r, offsetof(NodeRecord, value)); }
inline const NodeRecord* parentOf(const NodeRecord* r) { return field<const NodeRecord*>(r, offsetof(NodeRecord, parent)); }
inline const NodeRecord* firstChildOf(const NodeRecord* r) {
  return field<const NodeRecord*>(r, offsetof(NodeRecord, firstChild));
}
inline const NodeRecord* nextOf(const NodeRecord* r) { return field<const NodeRecord*>(r, offsetof(NodeRecord, next)); }
inline const AttributeRecord* firstAttributeOf(const NodeRecord* r) {
  return field<const AttributeRecord*>(r, offsetof(NodeRecord, firstAttribute));
}

// A handle is the parser's one pointer to its record.
template <class Record, class Handle>
const Record* recordOf(Handle handle) {
  static_assert(sizeof(Handle) == sizeof(const Record*) && std::is_trivially_copyable_v<Handle>,
                "a handle is one pointer");
  const Record* record;
  std::memcpy(&record, &handle, sizeof record);
  return record;
}
template <class Handle, class Record>
Handle handleOf(const Record* record) {
  static_assert(sizeof(Handle) == sizeof record && std::is_trivially_copyable_v<Handle>, "a handle is one pointer");
  alignas(Handle) unsigned char bytes[sizeof(Handle)];
  std::memcpy(bytes, &record, sizeof record);
  Handle handle;
  std::memcpy(static_cast<void*>(&handle), bytes, sizeof handle);
  return handle;
}

// Compares the records of a small document with the handles' answers.
bool recordsMatchHandles();

}  // namespace detail

// Whether the records are read in place.
inline bool inPlace() { return detail::g_inPlace; }
// Reads the records in place (when the check found their layout) or through the handles;
// returns whether they are now read in place. For the tests, which run both ways.
bool readInPlace(bool on);

inline const char* name(pugi::xml_attribute attribute) {
  if (!inPlace()) return attribute.name();
  const auto* record = detail::recordOf<detail::AttributeRecord>(attribute);
  const char* text = record ? detail::nameOf(record) : nullptr;
  return text ? text : "";
}
inline const char* value(pugi::xml_attribute attribute) {
  if (!inPlace()) return attribute.value();
  const auto* record = detail::recordOf<detail::AttributeRecord>(attribute);
  const char* text = record ? detail::valueOf(record) : nullptr;
  return text ? text : "";
}
inline pugi::xml_attribute nextAttribute(pugi::xml_attribute attribute) {
  if (!inPlace()) return attribute.next_attribute();
  const auto* record = detail::recordOf<detail::AttributeRecord>(attribute);
  return detail::handleOf<pugi::xml_attribute>(record ? detail::nextOf(record) : nullptr);
}
inline pugi::xml_attribute firstAttribute(pugi::xml_node node) {
  if (!inPlace()) return node.first_attribute();
  const auto* record = detail::recordOf<detail::NodeRecord>(node);
  return detail::handleOf<pugi::xml_attribute>(record ? detail::firstAttributeOf(record) : nullptr);
}
// The node's name; "" for a node without one (text, CDATA).
inline const char* name(pugi::xml_node node) {
  if (!inPlace()) return node.name();
  const auto* record = detail::recordOf<detail::NodeRecord>(node);
  const char* text = record ? detail::nameOf(record) : nullptr;
  return text ? text : "";
}
inline pugi::xml_node firstChild(pugi::xml_node node) {
  if (!inPlace()) return node.first_child();
  const auto* record = detail::recordOf<detail::NodeRecord>(node);
  return detail::handleOf<pugi::xml_node>(record ? detail::firstChildOf(record) : nullptr);
}
inline pugi::xml_node nextSibling(pugi::xml_node node) {
  if (!inPlace()) return node.next_sibling();
  const auto* record = detail::recordOf<detail::NodeRecord>(node);
  return detail::handleOf<pugi::xml_node>(record ? detail::nextOf(record) : nullptr);
}
inline pugi::xml_node parent(pugi::xml_node node) {
  if (!inPlace()) return node.parent();
  const auto* record = detail::recordOf<detail::NodeRecord>(node);
  return detail::handleOf<pugi::xml_node>(record ? detail::parentOf(record) : nullptr);
}

}  // namespace dsi::xml
