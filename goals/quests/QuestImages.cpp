/*
 * Reads sprite-list databases for quests and daily tasks from JSON content files and registers a
 * template under each database name. The QuestImages and DailyImages functions are thin wrappers
 * that pick the database type and log tag for the shared function templates in quest_images_file,
 * where Load reads the text and hands it to Parse. A file that cannot be read or parsed ends in a
 * log line and an empty library, so callers need no null check.
 */
#include "goals/quests/QuestImages.h"

#include <fmt/format.h>

#include <exception>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace quest_images_file {

template <class T>
std::shared_ptr<ImagesLibrary<T>> Parse(const std::string& text, const std::string& source, const char* tag) {
  auto library = std::make_shared<ImagesLibrary<T>>();
  try {
    const engine::Json root = engine::json::Parse(text, {.allowComments = true});
    for (const engine::Json& entry : root.at("databases")) {
      auto database = std::make_shared<T>();
      for (const engine::Json& sprite : entry.at("sprites"))
        database->sprites.push_back(engine::Sprites::Get(sprite.get<std::string>()));
      // A repeated name replaces the database added before it.
      library->Add(entry.at("name").get<std::string>(), std::move(database));
    }
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[{0}] Cannot read {1}: {2}", tag, source, engine::ExceptionFullText(e)));
    // A fresh library is returned, not the partly filled one: if the third entry fails, the first
    // two are dropped as well.
    return std::make_shared<ImagesLibrary<T>>();
  }
  return library;
}

// Catches just the read error here; Parse handles its own, so one bad file gives one log line.
template <class T>
std::shared_ptr<ImagesLibrary<T>> Load(const std::string& path, const char* tag) {
  std::string text;
  try {
    text = engine::fs::ReadAllText(path);
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[{0}] Cannot read {1}: {2}", tag, path, engine::ExceptionFullText(e)));
    return std::make_shared<ImagesLibrary<T>>();
  }
  return Parse<T>(text, path, tag);
}

// The template's builder does nothing: the name is what matters, since it is also the key under
// which the library holds the database.
template <class T>
void RegisterTemplates(const ImagesLibrary<T>& library) {
  for (const auto& [name, database] : library.databases())
    engine::Templates::Register(name, engine::Template(name, [](engine::GameObject&) {}));
}

}  // namespace quest_images_file

namespace QuestImages {

std::string DefaultPath() { return engine::Application::AppDataPath() + "/content/" + FileName; }

std::shared_ptr<QuestImagesLibrary> Parse(const std::string& text, const std::string& source) {
  return quest_images_file::Parse<QuestImagesDB>(text, source, "QuestImages");
}

std::shared_ptr<QuestImagesLibrary> Load(const std::string& path) {
  return quest_images_file::Load<QuestImagesDB>(path, "QuestImages");
}

void RegisterTemplates(const QuestImagesLibrary& library) { quest_images_file::RegisterTemplates(library); }

}  // namespace QuestImages

namespace DailyImages {

std::string DefaultPath() { return engine::Application::AppDataPath() + "/content/" + FileName; }

std::shared_ptr<DailyImagesLibrary> Parse(const std::string& text, const std::string& source) {
  return quest_images_file::Parse<DailyImagesDB>(text, source, "DailyImages");
}

std::shared_ptr<DailyImagesLibrary> Load(const std::string& path) {
  return quest_images_file::Load<DailyImagesDB>(path, "DailyImages");
}

void RegisterTemplates(const DailyImagesLibrary& library) { quest_images_file::RegisterTemplates(library); }

}  // namespace DailyImages
