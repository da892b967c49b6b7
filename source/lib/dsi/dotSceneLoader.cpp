#include "dsi/dotSceneLoader.h"

#include "dsi/LoaderLog.h"
#include "dsi/ValueReaders.h"

#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unordered_set>

namespace dsi {

namespace {

const char* const kLoadFailed = "something went wrong while loading the .scene u specified :(";

// A working-folder file: (opened, text). Names use '/' or '\' as separators.
bool readWorkingFolderFile(const std::string& fileName, std::string* text) {
  std::string path = fileName;
  for (char& c : path)
    if (c == '\\') c = '/';
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // One read of the whole file.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0 || !in) return false;
  text->resize(static_cast<std::size_t>(size));
  in.read(text->data(), size);
  text->resize(static_cast<std::size_t>(in.gcount()));
  return true;
}

[[noreturn]] void refuseDocument(const std::string& why) {
  OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, std::string(kLoadFailed) + " : \n" + why, "dotSceneLoader::load");
}

// Character and entity references decoded, every other byte of an attribute value kept
// as written: no line-break normalisation, no blanks for tabs and line breaks.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes;

// The second of two attributes of the element that have one name, or null. The names
// are gathered in one walk; a few are compared pair by pair, many through a set.
pugi::xml_attribute repeatedAttribute(pugi::xml_attribute first) {
  constexpr std::size_t kFew = 16;
  // One attribute alone (most elements) is never repeated.
  const pugi::xml_attribute second = xml::nextAttribute(first);
  if (!exists(second)) return second;
  const char* names[kFew];
  names[0] = xml::name(first);
  std::size_t count = 1;
  pugi::xml_attribute a = second;
  for (; exists(a); a = xml::nextAttribute(a)) {
    if (count == kFew) {
      std::unordered_set<std::string_view> seen;
      for (pugi::xml_attribute b = first; exists(b); b = xml::nextAttribute(b))
        if (!seen.insert(xml::name(b)).second) return b;
      return {};
    }
    const char* name = xml::name(a);
    for (std::size_t i = 0; i < count; ++i)
      if (names[i][0] == name[0] && names[i][1] == name[1] && std::strcmp(names[i], name) == 0) return a;
    names[count++] = name;
  }
  return a;  // null, past the last
}

// What one walk over the document finds first, in document order: an attribute that its
// element holds a second time, or an element nested deeper than the loader reads. The
// walk goes down and up by the nodes' own links, without recursion, however deep a
// hostile file nests.
struct DocumentFault {
  pugi::xml_attribute repeated;
  pugi::xml_node tooDeep;
};
DocumentFault firstDocumentFault(pugi::xml_document& document) {
  DocumentFault fault;
  // The document element is at depth 0, that is nesting level 1.
  int depth = 0;
  pugi::xml_node node = document.first_child();
  while (exists(node)) {
    // Only elements count for the nesting; other nodes have neither attributes nor children.
    if (depth >= kMaxNesting && node.type() == pugi::node_element) {
      fault.tooDeep = node;
      return fault;
    }
    const pugi::xml_attribute first = xml::firstAttribute(node);
    if (exists(first) && exists(fault.repeated = repeatedAttribute(first))) return fault;
    const pugi::xml_node child = xml::firstChild(node);
    if (exists(child)) {
      node = child;
      ++depth;
      continue;
    }
    // The next node after this one and everything inside it.
    for (;;) {
      const pugi::xml_node next = xml::nextSibling(node);
      if (exists(next)) {
        node = next;
        break;
      }
      if (depth == 0) return fault;
      node = xml::parent(node);
      --depth;
    }
  }
  return fault;
}

// Removes a node with everything inside it, the innermost first: the parser's own removal
// goes down the children by recursion, which a deep enough file would take past the end
// of the stack.
void removeSubtree(pugi::xml_node node) {
  pugi::xml_node current = node;
  for (;;) {
    while (pugi::xml_node last = current.last_child()) current = last;
    if (current == node) break;
    pugi::xml_node parent = current.parent();
    parent.remove_child(current);
    current = parent;
  }
  node.parent().remove_child(node);
}

// Drops `node` and everything after it in the document: its later siblings and those of
// each of its ancestors.
void removeFrom(pugi::xml_node node) {
  for (pugi::xml_node level = node; level && level.type() != pugi::node_document;) {
    while (pugi::xml_node after = level.next_sibling()) removeSubtree(after);
    pugi::xml_node parent = level.parent();
    if (level == node) removeSubtree(level);
    level = parent;
  }
}

}  // namespace

bool isContainedSceneName(const std::string& fileName) {
  if (fileName.empty()) return true;
  if (fileName[0] == '/' || fileName[0] == '\\') return false;
  if (fileName.size() >= 2 && std::isalpha(static_cast<unsigned char>(fileName[0])) && fileName[1] == ':') return false;
  std::size_t start = 0;
  while (start <= fileName.size()) {
    std::size_t end = fileName.find_first_of("/\\", start);
    if (end == std::string::npos) end = fileName.size();
    if (fileName.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

sceneDocument::sceneDocument(std::string name, std::string bytes) : mName(std::move(name)), mBytes(std::move(bytes)) {
  if (mBytes.empty()) OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, kLoadFailed, "dotSceneLoader::load");
  std::size_t start = 0;
  if (mBytes.size() >= 3 && mBytes.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
  char* const bytesStart = &mBytes[0];
  const pugi::xml_parse_result result =
      mDocument.load_buffer_inplace(bytesStart + start, mBytes.size() - start, kParseOptions, pugi::encoding_utf8);
  // A document without an element (blank, or comments only) is one of the parser's errors.
  if (!result)
    refuseDocument(std::string(result.description()) + " at byte " + std::to_string(start + result.offset));
  const DocumentFault fault = firstDocumentFault(mDocument);
  // XML allows an attribute once per element; the readers count on it.
  if (const pugi::xml_attribute repeated = fault.repeated)
    refuseDocument(std::string("Duplicate attribute '") + repeated.name() + "' at byte " +
                   std::to_string(repeated.name() - bytesStart));
  // The readers, and the engine's own walks over the nodes they build, go down a nesting
  // by recursion: what lies deeper is cut off, with everything after it.
  if (const pugi::xml_node deep = fault.tooDeep) {
    logError("scene file '" + mName + "' nested deeper than " + std::to_string(kMaxNesting) + " (the element at byte " +
             std::to_string(deep.name() - bytesStart) + "): the rest of the file is skipped");
    removeFrom(deep);
  }
}

std::unique_ptr<sceneDocument> openSceneDocument(const std::string& fileName, const std::string& groupName) {
  if (!isContainedSceneName(fileName)) {
    logError("refusing the scene file '" + fileName +
             "': scene files are read from the working folder and the resource locations only");
    OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "refused scene file name '" + fileName + "'",
                "dotSceneLoader::load");
  }
  std::string text;
  if (!readWorkingFolderFile(fileName, &text)) {
    // Not in the working folder: the resource locations (the engine raises when no group has it).
    Ogre::DataStreamPtr stream =
        Ogre::ResourceGroupManager::getSingleton().openResource(fileName, groupName, nullptr, true);
    if (!stream || stream->size() == 0) {
      if (stream) stream->close();
      OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, kLoadFailed, "dotSceneLoader::load");
    }
    // Straight into the text: no buffer of its own to copy from.
    text.resize(stream->size());
    text.resize(stream->read(&text[0], text.size()));
    char more[4096];
    while (!stream->eof()) {
      const std::size_t got = stream->read(more, sizeof more);
      if (got == 0) break;
      text.append(more, got);
    }
    stream->close();
  }
  return std::make_unique<sceneDocument>(fileName, std::move(text));
}

void sceneLoaderImplementation::addProgressListener(progressListener* listener) {
  if (!mListeners.insert(listener).second)
    OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "the specified progressListener is already in the list",
                "progressListener::addProgressListener");
}

void sceneLoaderImplementation::notifyListeners(const std::string& text) {
  for (progressListener* listener : mListeners) listener->notifyProgress(text);
}

void sceneLoaderImplementation::notifyListeners(const char* prefix, const std::string& name) {
  if (mListeners.empty()) return;
  std::string text(prefix);
  text += name;
  text += '\'';
  notifyListeners(text);
}

dotSceneLoader* dotSceneLoader::msSingleton = nullptr;

dotSceneLoader::dotSceneLoader() {
  msSingleton = this;
  mImplementations["0.2.0"] = std::make_unique<dotSceneLoaderImpl020>();
}

dotSceneLoader::~dotSceneLoader() {
  mImplementations.clear();
  if (msSingleton == this) msSingleton = nullptr;
}

void dotSceneLoader::addProgressListener(progressListener* listener) {
  for (auto& entry : mImplementations) entry.second->addProgressListener(listener);
}

void dotSceneLoader::load(const std::string& fileName, const std::string& groupName, Ogre::SceneManager* sceneManager,
                          Ogre::RenderWindow* renderWindow) {
  if (mImplementations.empty())
    OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR,
                "there is no registered sceneLoaderImplementation available, this should not happen :(",
                "dotSceneLoader::load");
  std::unique_ptr<sceneDocument> document = openSceneDocument(fileName, groupName);
  const char* version = attributeText(document->root(), "formatVersion");
  sceneLoaderImplementation* implementation = mImplementations.begin()->second.get();
  if (!version || !*version) {
    logWarning(".scene file does not have a versionFormat attribute, will default/trye with the newest...");
  } else {
    auto it = mImplementations.find(version);
    if (it == mImplementations.end())
      logWarning(std::string(".scene file versionFormat '") + version +
                 "' has no reader, will default/trye with the newest...");
    else
      implementation = it->second.get();
  }
  implementation->load(document.get(), sceneManager, renderWindow, groupName);
}

}  // namespace dsi
