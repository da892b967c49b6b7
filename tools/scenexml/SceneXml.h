// Scene files written through pugixml, so that every name, value and text is escaped: the
// data kit's fixture writers and the test bed's start scenes share it.
//
//   sx::Scene scene("Location 2, room 01.");
//   sx::Node n = scene.node("02_01_az_can", "02_01_az_can.sc");
//   n.position(10, 0, -5).entity("02_01_az_can", "00_box.mesh").selectable();
//   n.params("k=v;k2=v2");
//   writeText(path, scene.text());
#pragma once

#include <pugixml.hpp>

#include <string>
#include <utility>
#include <vector>

namespace sx {

// A number as the scene files write it ("%g").
std::string num(float v);

// A scene node (<node>) and what it holds, in the order the calls add them.
class Node {
 public:
  explicit Node(pugi::xml_node xml) : m_xml(xml) {}

  Node& attr(const char* name, const std::string& value);
  Node& type(const std::string& t) { return t.empty() ? *this : attr("type", t); }
  Node& position(float x, float y, float z);
  Node& rotation(float qx, float qy, float qz, float qw);
  // Written only when the scale is not 1, 1, 1.
  Node& scale(float x, float y, float z);
  // <entity name meshFile [material]>; selectable() marks the last entity for picking.
  Node& entity(const std::string& name, const std::string& mesh, const std::string& material = "");
  Node& selectable();
  Node& particles(const std::string& name, const std::string& templateName);
  // <params><param name value/>...: one pair, the pairs of "k=v;k=v", or a list of pairs.
  Node& param(const std::string& name, const std::string& value);
  Node& params(const std::string& pairs);
  Node& params(const std::vector<std::pair<std::string, std::string>>& pairs);
  // <animations><animation skeleton anim_name [more attributes] layer/>.
  Node& animation(const std::string& skeleton, const std::string& anim, int layer,
                  const std::vector<std::pair<std::string, std::string>>& more = {});
  // A node inside this one.
  Node child(const std::string& name, const std::string& script = "");
  // Appends elements given as XML text (a fragment of one or more elements) inside this node.
  Node& xml(const std::string& fragment);

  pugi::xml_node element() const { return m_xml; }

 private:
  pugi::xml_node section(const char* name);
  pugi::xml_node m_xml;
};

// One scene file: <scene formatVersion="0.2.0"> with its environment, strings table,
// includes and nodes, in the order the loader reads them.
class Scene {
 public:
  // `comment` goes into an XML comment before the scene element ("" for none; "--" is
  // written "- -").
  explicit Scene(const std::string& comment = "");
  // Reads a scene file's text; false when it is not well-formed XML with a scene element.
  // Fragments given to the other members as XML text must be well-formed (see appendXml).
  bool parse(const std::string& text);

  // A node at the end of <nodes> (at its start with `first`); the script when not empty.
  Node node(const std::string& name, const std::string& script = "", bool first = false);
  // The top-level node of that name, or an empty node.
  pugi::xml_node findNode(const std::string& name) const;
  // Removes the top-level node of that name; whether there was one.
  bool removeNode(const std::string& name);
  // The <nodes> element (made when missing).
  pugi::xml_node nodes() { return section("nodes"); }
  // Appends the elements of an XML fragment at the end of <nodes>.
  void nodesXml(const std::string& fragment);
  void include(const std::string& file);
  // A string of the strings table: <str id="%05d"><en data="text"/></str>, or with the id
  // as given.
  void string(int id, const std::string& text);
  void string(const std::string& id, const std::string& text);
  // Appends the elements of an XML fragment to the strings table / as the environment.
  void stringsXml(const std::string& fragment);
  void environmentXml(const std::string& fragment);

  // The file's text: an XML declaration, the comment, the scene indented by two spaces.
  std::string text() const;

  pugi::xml_node element() const { return m_scene; }

 private:
  pugi::xml_node section(const char* name);
  pugi::xml_document m_doc;
  pugi::xml_node m_scene;
};

// Appends the elements of an XML fragment inside `parent`. A fragment that is not
// well-formed is a fault of its writer: std::invalid_argument, and nothing appended.
void appendXml(pugi::xml_node parent, const std::string& fragment);

// A single node as XML text, for the places that hand nodes around as text (the test bed's
// extra nodes): `build` fills it.
template <class F>
std::string nodeText(const std::string& name, const std::string& script, F&& build);
std::string nodeText(const std::string& name, const std::string& script = "");

// Internal: the text of one element.
std::string elementText(pugi::xml_node element);

template <class F>
std::string nodeText(const std::string& name, const std::string& script, F&& build) {
  pugi::xml_document doc;
  Node n(doc.append_child("node"));
  n.attr("name", name);
  if (!script.empty()) n.attr("script", script);
  build(n);
  return elementText(doc.first_child());
}

}  // namespace sx
