/*
 * Builds, edits and prints XML scene documents through pugixml. A Scene owns the whole document,
 * while the Node objects it hands out are light handles into it, so they are usable only as long
 * as that document lives and is not replaced by parse(). Both keep one element per section: the
 * first call that needs a section makes it and later calls add to it. XML given as text is parsed
 * into a temporary document first and then copied in. Nothing reaches a file from here: text()
 * returns the finished document as a string.
 */
#include "SceneXml.h"

#include <cstdio>
#include <stdexcept>

namespace sx {

namespace {

// The scene files' order of the scene element's sections.
const char* const kSections[] = {"environment", "strings_table", "includes", "nodes"};

// Collects pugixml's output. The printer may hand it over in several chunks that are not
// null-terminated, hence the append with an explicit size.
struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace

// "%g" keeps six significant digits and drops trailing zeros: 10.0f gives "10", 0.1f gives "0.1",
// and 1234567.0f gives "1.23457e+06".
std::string num(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// parse_fragment lets the text hold several top-level elements, or none, which a full document may
// not. The returned document owns the parsed nodes, so callers must hold it while they read or
// copy them.
pugi::xml_document parseFragment(const std::string& fragment) {
  pugi::xml_document frag;
  const pugi::xml_parse_result r =
      frag.load_buffer(fragment.data(), fragment.size(), pugi::parse_default | pugi::parse_fragment);
  if (!r)
    throw std::invalid_argument(std::string("scene XML fragment: ") + r.description() + " at offset " +
                                std::to_string(r.offset) + " of: " + fragment.substr(0, 200));
  return frag;
}

// Parsing comes before the first append, so a malformed fragment throws while parent is still
// untouched. append_copy copies deeply, so the copies outlive frag; top-level text between the
// elements is dropped.
void appendXml(pugi::xml_node parent, const std::string& fragment) {
  const pugi::xml_document frag = parseFragment(fragment);
  for (pugi::xml_node n : frag.children())
    if (n.type() == pugi::node_element) parent.append_copy(n);
}

// Raw format adds no indentation or line breaks, so the final newline is what separates one
// element's text from the next.
std::string elementText(pugi::xml_node element) {
  StringWriter w;
  element.print(w, "", pugi::format_raw);
  return w.text + "\n";
}

std::string nodeText(const std::string& name, const std::string& script) {
  return nodeText(name, script, [](Node&) {});
}

// Overwrites an attribute that is already there, because a repeated attribute name would make the
// XML ill-formed.
Node& Node::attr(const char* name, const std::string& value) {
  pugi::xml_attribute a = m_xml.attribute(name);
  if (!a) a = m_xml.append_attribute(name);
  a.set_value(value.c_str());
  return *this;
}

Node& Node::position(float x, float y, float z) {
  pugi::xml_node p = m_xml.append_child("position");
  p.append_attribute("x") = num(x).c_str();
  p.append_attribute("y") = num(y).c_str();
  p.append_attribute("z") = num(z).c_str();
  return *this;
}

Node& Node::rotation(float qx, float qy, float qz, float qw) {
  pugi::xml_node r = m_xml.append_child("rotation");
  r.append_attribute("qx") = num(qx).c_str();
  r.append_attribute("qy") = num(qy).c_str();
  r.append_attribute("qz") = num(qz).c_str();
  r.append_attribute("qw") = num(qw).c_str();
  return *this;
}

Node& Node::scale(float x, float y, float z) {
  if (x == 1 && y == 1 && z == 1) return *this;
  pugi::xml_node s = m_xml.append_child("scale");
  s.append_attribute("x") = num(x).c_str();
  s.append_attribute("y") = num(y).c_str();
  s.append_attribute("z") = num(z).c_str();
  return *this;
}

Node& Node::entity(const std::string& name, const std::string& mesh, const std::string& material) {
  pugi::xml_node e = m_xml.append_child("entity");
  e.append_attribute("name") = name.c_str();
  e.append_attribute("meshFile") = mesh.c_str();
  if (!material.empty()) e.append_attribute("material") = material.c_str();
  return *this;
}

Node& Node::selectable() {
  // Walks back from the last child, so position, params and the like may stand between the entity
  // and this call. With no entity added yet, nothing is marked.
  pugi::xml_node e = m_xml.last_child();
  while (e && std::string(e.name()) != "entity") e = e.previous_sibling();
  if (e) e.append_attribute("selectable") = "true";
  return *this;
}

Node& Node::particles(const std::string& name, const std::string& templateName) {
  pugi::xml_node p = m_xml.append_child("particleSystem");
  p.append_attribute("name") = name.c_str();
  p.append_attribute("templateName") = templateName.c_str();
  p.append_attribute("template") = templateName.c_str();
  return *this;
}

pugi::xml_node Node::section(const char* name) {
  pugi::xml_node s = m_xml.child(name);
  return s ? s : m_xml.append_child(name);
}

Node& Node::param(const std::string& name, const std::string& value) {
  pugi::xml_node p = section("params").append_child("param");
  p.append_attribute("name") = name.c_str();
  p.append_attribute("value") = value.c_str();
  return *this;
}

// "a=1;;b;c=x=y" gives a="1", b="" and c="x=y": empty pieces are skipped, a piece without "=" gets
// an empty value, and only the first "=" splits. A value that itself holds ";" needs the overload
// that takes a list.
Node& Node::params(const std::string& pairs) {
  size_t at = 0;
  while (at < pairs.size()) {
    size_t end = pairs.find(';', at);
    if (end == std::string::npos) end = pairs.size();
    const std::string kv = pairs.substr(at, end - at);
    const size_t eq = kv.find('=');
    if (!kv.empty()) param(kv.substr(0, eq), eq == std::string::npos ? "" : kv.substr(eq + 1));
    at = end + 1;
  }
  return *this;
}

Node& Node::params(const std::vector<std::pair<std::string, std::string>>& pairs) {
  for (const auto& p : pairs) param(p.first, p.second);
  return *this;
}

Node& Node::animation(const std::string& skeleton, const std::string& anim, int layer,
                      const std::vector<std::pair<std::string, std::string>>& more) {
  pugi::xml_node a = section("animations").append_child("animation");
  a.append_attribute("skeleton") = skeleton.c_str();
  a.append_attribute("anim_name") = anim.c_str();
  for (const auto& m : more) a.append_attribute(m.first.c_str()) = m.second.c_str();
  a.append_attribute("layer") = layer;
  return *this;
}

Node Node::child(const std::string& name, const std::string& script) {
  Node n(m_xml.append_child("node"));
  n.attr("name", name);
  if (!script.empty()) n.attr("script", script);
  return n;
}

Node& Node::xml(const std::string& fragment) {
  appendXml(m_xml, fragment);
  return *this;
}

Scene::Scene(const std::string& comment) {
  pugi::xml_node declaration = m_doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  if (!comment.empty()) {
    // XML comments may not hold "--".
    std::string text = " " + comment + " ";
    // The search resumes at the same place after each insertion, so runs are broken up fully:
    // "---" becomes "- --", then "- - -". The space added at the end keeps a comment ending in "-"
    // from running into the closing mark.
    for (size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at)) text.insert(at + 1, " ");
    m_doc.append_child(pugi::node_comment).set_value(text.c_str());
  }
  m_scene = m_doc.append_child("scene");
  m_scene.append_attribute("formatVersion") = "0.2.0";
}

bool Scene::parse(const std::string& text) {
  pugi::xml_document doc;
  // The extra flags keep comments and the declaration, which parse_default drops, so that text()
  // can write them back.
  if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_declaration))
    return false;
  if (!doc.child("scene")) return false;
  // Reached only once the text has proved usable, so a failed parse leaves the scene as it was.
  // reset() destroys the old nodes, which is why m_scene is fetched again.
  m_doc.reset(doc);
  m_scene = m_doc.child("scene");
  return true;
}

pugi::xml_node Scene::section(const char* name) {
  if (pugi::xml_node s = m_scene.child(name)) return s;
  // Before the first section that comes after it.
  bool after = false;
  // With environment and nodes present, asking for strings_table passes environment, sets after,
  // finds no includes and inserts before nodes. A name that is not in kSections never sets after
  // and goes to the end.
  for (const char* s : kSections) {
    if (after)
      if (pugi::xml_node later = m_scene.child(s)) return m_scene.insert_child_before(name, later);
    if (std::string(s) == name) after = true;
  }
  return m_scene.append_child(name);
}

Node Scene::node(const std::string& name, const std::string& script, bool first) {
  pugi::xml_node nodes = section("nodes");
  Node n(first ? nodes.prepend_child("node") : nodes.append_child("node"));
  n.attr("name", name);
  if (!script.empty()) n.attr("script", script);
  return n;
}

pugi::xml_node Scene::findNode(const std::string& name) const {
  // Uses child() rather than section(), so a lookup never creates an empty nodes element; a
  // missing one simply yields an empty result.
  return m_scene.child("nodes").find_child_by_attribute("node", "name", name.c_str());
}

bool Scene::removeNode(const std::string& name) {
  pugi::xml_node n = findNode(name);
  return n && m_scene.child("nodes").remove_child(n);
}

void Scene::nodesXml(const std::string& fragment) { appendXml(section("nodes"), fragment); }

void Scene::include(const std::string& file) {
  section("includes").append_child("include").append_attribute("name") = file.c_str();
}

void Scene::string(int id, const std::string& text) {
  char b[16];
  // Pads with zeros to five digits, so 7 becomes "00007"; longer numbers are kept whole.
  std::snprintf(b, sizeof b, "%05d", id);
  string(std::string(b), text);
}

void Scene::string(const std::string& id, const std::string& text) {
  pugi::xml_node table = section("strings_table");
  // Set only when missing, so a table read by parse() keeps its own lang.
  if (!table.attribute("lang")) table.append_attribute("lang") = "en";
  pugi::xml_node s = table.append_child("str");
  s.append_attribute("id") = id.c_str();
  s.append_child("en").append_attribute("data") = text.c_str();
}

void Scene::stringsXml(const std::string& fragment) {
  pugi::xml_node table = section("strings_table");
  if (!table.attribute("lang")) table.append_attribute("lang") = "en";
  appendXml(table, fragment);
}

void Scene::environmentXml(const std::string& fragment) {
  const pugi::xml_document frag = parseFragment(fragment);
  pugi::xml_node env = section("environment");
  for (pugi::xml_node n : frag.children()) {
    // The fragment may be the environment element itself or what goes inside it.
    if (std::string(n.name()) == "environment") {
      // Children are copied without their wrapper, so no environment ends up nested in another,
      // and repeated calls add to the same element.
      for (pugi::xml_node c : n.children()) env.append_copy(c);
    } else if (n.type() == pugi::node_element) {
      env.append_copy(n);
    }
  }
}

std::string Scene::text() const {
  StringWriter w;
  m_doc.save(w, "  ", pugi::format_default, pugi::encoding_utf8);
  return w.text;
}

}  // namespace sx
