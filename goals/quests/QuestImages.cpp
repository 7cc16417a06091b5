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

namespace QuestImages {

std::string DefaultPath() { return engine::Application::AppDataPath() + "/content/" + FileName; }

std::shared_ptr<QuestImagesLibrary> Parse(const std::string& text, const std::string& source) {
  auto library = std::make_shared<QuestImagesLibrary>();
  try {
    const engine::Json root = engine::json::Parse(text, {.allowComments = true});
    for (const engine::Json& entry : root.at("databases")) {
      auto database = std::make_shared<QuestImagesDB>();
      for (const engine::Json& sprite : entry.at("sprites"))
        database->sprites.push_back(engine::Sprites::Get(sprite.get<std::string>()));
      library->Add(entry.at("name").get<std::string>(), std::move(database));
    }
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[QuestImages] Cannot read {0}: {1}", source, engine::ExceptionFullText(e)));
    return std::make_shared<QuestImagesLibrary>();
  }
  return library;
}

std::shared_ptr<QuestImagesLibrary> Load(const std::string& path) {
  std::string text;
  try {
    text = engine::fs::ReadAllText(path);
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[QuestImages] Cannot read {0}: {1}", path, engine::ExceptionFullText(e)));
    return std::make_shared<QuestImagesLibrary>();
  }
  return Parse(text, path);
}

void RegisterTemplates(const QuestImagesLibrary& library) {
  for (const auto& [name, database] : library.databases())
    engine::Templates::Register(name, engine::Template(name, [](engine::GameObject&) {}));
}

}  // namespace QuestImages
