#include "dsi/XmlRecords.h"

namespace dsi::xml {

namespace detail {

namespace {

bool sameText(const char* field, const char* answer) {
  // A missing field is the handles' "" (their own constant, not this one).
  return field ? field == answer : *answer == '\0';
}

// One node's record against its handle, its attributes' too.
bool nodeMatches(pugi::xml_node node) {
  const NodeRecord* record = recordOf<NodeRecord>(node);
  if (!record || !sameText(nameOf(record), node.name()) || !sameText(valueOf(record), node.value()) ||
      parentOf(record) != recordOf<NodeRecord>(node.parent()) ||
      firstChildOf(record) != recordOf<NodeRecord>(node.first_child()) ||
      nextOf(record) != recordOf<NodeRecord>(node.next_sibling()) ||
      firstAttributeOf(record) != recordOf<AttributeRecord>(node.first_attribute()))
    return false;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    const AttributeRecord* attribute = recordOf<AttributeRecord>(a);
    if (!sameText(nameOf(attribute), a.name()) || !sameText(valueOf(attribute), a.value()) ||
        nextOf(attribute) != recordOf<AttributeRecord>(a.next_attribute()))
      return false;
  }
  return true;
}

bool nodesMatch(pugi::xml_node node) {
  if (!nodeMatches(node)) return false;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    if (!nodesMatch(child)) return false;
  return true;
}

}  // namespace

bool recordsMatchHandles() {
  // Every kind of node the loader meets: elements with none, one and several attributes,
  // text, CDATA, an empty value, siblings before and after, nesting.
  char text[] =
      "<scene formatVersion='0.2.0'><nodes a=''>words<node name='n' type='t' script='s'><position x='1' y='2' "
      "z='3'/><![CDATA[data]]><entity/></node><node/></nodes><externals/></scene>";
  pugi::xml_document document;
  if (!document.load_buffer_inplace(text, sizeof text - 1, pugi::parse_cdata | pugi::parse_escapes,
                                    pugi::encoding_utf8))
    return false;
  const pugi::xml_node root = document.document_element();
  // The probe must hold what it is meant to: several levels, attributes and both kinds of text.
  const pugi::xml_node nodes = root.first_child();
  if (!nodes.first_attribute() || nodes.first_child().type() != pugi::node_pcdata ||
      nodes.child("node").first_child().next_sibling().type() != pugi::node_cdata)
    return false;
  return nodesMatch(document);
}

bool g_inPlace = recordsMatchHandles();

}  // namespace detail

bool readInPlace(bool on) {
  static const bool kFound = detail::recordsMatchHandles();
  detail::g_inPlace = on && kFound;
  return detail::g_inPlace;
}

}  // namespace dsi::xml
