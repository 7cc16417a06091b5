/*
 * Loads named sets of event pictures from a JSON content file and serves them by name. Load reads
 * the text and hands it to Parse, which resolves the sprite names and fills the library. Both log
 * a failure and return an empty library, so callers get no null from them.
 */
#include "board/events/GameEventImages.h"

#include <fmt/format.h>

#include <exception>

#include "core/VezaDB.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

std::shared_ptr<GameEventImagesLibrary> GameEventImagesLibrary::Load(const std::string& path) {
  std::string text;
  try {
    text = engine::fs::ReadAllText(path);
  } catch (const std::exception& e) {
    engine::Log::Error(
        fmt::format("[GameEventImagesLibrary] Cannot read {0}: {1}", path, engine::ExceptionFullText(e)));
    return std::make_shared<GameEventImagesLibrary>();
  }
  return Parse(text, path);
}

std::string GameEventImagesLibrary::DefaultPath() {
  return engine::Application::AppDataPath() + "/content/" + FileName;
}

// Expects a "databases" list whose entries have a "name" and a list of "sprites". The source is
// used only in the error message.
std::shared_ptr<GameEventImagesLibrary> GameEventImagesLibrary::Parse(const std::string& text,
                                                                      const std::string& source) {
  auto library = std::make_shared<GameEventImagesLibrary>();
  try {
    const engine::Json root = engine::json::Parse(text, {.allowComments = true});
    for (const engine::Json& entry : root.at("databases")) {
      auto database = std::make_shared<GameEventImagesDB>();
      for (const engine::Json& sprite : entry.at("sprites"))
        database->sprites.push_back(engine::Sprites::Get(sprite.get<std::string>()));
      library->Add(entry.at("name").get<std::string>(), std::move(database));
    }
  } catch (const std::exception& e) {
    engine::Log::Error(
        fmt::format("[GameEventImagesLibrary] Cannot read {0}: {1}", source, engine::ExceptionFullText(e)));
    // A new, empty library is returned, so one bad entry also drops the good ones read before it.
    return std::make_shared<GameEventImagesLibrary>();
  }
  return library;
}

// An unknown name gives null, without a log entry.
std::shared_ptr<const GameEventImagesDB> GameEventImagesLibrary::Find(const std::string& name) const {
  const auto found = databases_.find(name);
  return found == databases_.end() ? nullptr : found->second;
}

void GameEventImagesLibrary::Add(const std::string& name, std::shared_ptr<const GameEventImagesDB> database) {
  // A repeated name replaces the earlier set, so the last entry in the file wins.
  databases_.insert_or_assign(name, std::move(database));
}

// Registers each set's name as a template whose builder adds nothing to its object.
void GameEventImagesLibrary::RegisterTemplates() const {
  for (const auto& [name, database] : databases_)
    engine::Templates::Register(name, engine::Template(name, [](engine::GameObject&) {}));
}
