#pragma once

#include <map>
#include <memory>
#include <string>

class GameEventImagesDB;

// The event images databases the build ships, read from one content file: data assets named after their
// catalogue templates, each a list of sprite names ({"databases": [{"name", "sprites"}]}).
class GameEventImagesLibrary {
 public:
  static constexpr const char* FileName = "event_images.json";

  // Reads `path`; an unreadable file gives no databases and logs it.
  static std::shared_ptr<GameEventImagesLibrary> Load(const std::string& path);
  // The shipped file under the app's content folder.
  static std::string DefaultPath();
  // Reads the text of a databases file; `source` names it in log lines.
  static std::shared_ptr<GameEventImagesLibrary> Parse(const std::string& text, const std::string& source);

  // The database named `name`; none when there is none.
  std::shared_ptr<const GameEventImagesDB> Find(const std::string& name) const;
  void Add(const std::string& name, std::shared_ptr<const GameEventImagesDB> database);
  // Registers a template of every database's name, for the content catalogue to resolve.
  void RegisterTemplates() const;

 private:
  std::map<std::string, std::shared_ptr<const GameEventImagesDB>, std::less<>> databases_;
};
