#include "dsi/dotSceneLoader.h"

#include "dsi/LoaderLog.h"

#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <tinyxml.h>

#include <cctype>
#include <filesystem>
#include <fstream>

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

std::unique_ptr<TiXmlDocument> parseSceneText(const std::string& fileName, const std::string& text) {
  if (text.empty()) OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, kLoadFailed, "dotSceneLoader::load");
  const char* start = text.c_str();
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
      static_cast<unsigned char>(text[2]) == 0xBF)
    start += 3;
  auto document = std::make_unique<TiXmlDocument>(fileName);
  // No row and column bookkeeping: the loader reports the parser's description only,
  // and counting the position of every element costs a tenth of the parse.
  document->SetTabSize(0);
  document->Parse(start);
  std::string error;
  if (document->Error())
    error = document->ErrorDesc();
  else if (!document->RootElement())
    error = "the document has no root element";
  if (!error.empty())
    OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, std::string(kLoadFailed) + " : \n" + error, "dotSceneLoader::load");
  return document;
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

std::unique_ptr<TiXmlDocument> openSceneDocument(const std::string& fileName, const std::string& groupName) {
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
  return parseSceneText(fileName, text);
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
  std::unique_ptr<TiXmlDocument> document = openSceneDocument(fileName, groupName);
  const TiXmlElement* root = document->RootElement();
  const char* version = root->Attribute("formatVersion");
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
