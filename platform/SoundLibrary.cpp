/*
 * Reads the sound content file into a registry, which maps sound keys to asset references, and a
 * map of sound assets by template name. The template name is the link between the two worlds:
 * RegisterTemplates publishes an empty template under it, and SoundProvider uses the loaded
 * template's name to get back to the asset through Find.
 */
#include "platform/SoundLibrary.h"

#include <exception>

#include <fmt/format.h>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/audio/AudioClips.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/scene/Template.h"
#include "platform/MSound.h"
#include "platform/SO_Sound.h"

namespace {

float Number(const engine::Json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

}  // namespace

std::shared_ptr<SoundLibrary> SoundLibrary::Load(const std::string& path) {
  auto library = std::make_shared<SoundLibrary>();
  // Made before the try block, so the registry exists even when the file cannot be read.
  library->registry = std::make_shared<MSound>();
  try {
    const engine::Json root = engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true});
    library->initialSpawnCount = static_cast<int>(Number(root.value("soundObject", engine::Json::object()),
                                                         "initialSpawnCount", 8));
    for (const engine::Json& sound : root.at("sounds")) {
      const std::string key = sound.at("key").get<std::string>();
      const std::string assetKey = sound.at("asset").get<std::string>();
      // Without a template name, the key Click gives SO_Sound_Click. If two sounds share a name,
      // both stay in the registry but the later asset replaces the earlier one.
      const std::string templateName = sound.value("template", "SO_Sound_" + key);
      library->registry->_soundRefs.push_back({key, AssetReference(assetKey)});
      auto asset = std::make_shared<SO_Sound>();
      asset->name = templateName;
      for (const engine::Json& e : sound.value("entries", engine::Json::array())) {
        auto entry = std::make_shared<SoundEntry>();
        if (auto clip = e.find("clip"); clip != e.end() && clip->is_string())
          entry->clip = engine::AudioClips::Get(clip->get<std::string>());
        entry->volume = Number(e, "volume", 1);
        entry->volume_random = Number(e, "volume_random", 0.1f);
        entry->pitch = Number(e, "pitch", 1);
        entry->pitch_random = Number(e, "pitch_random", 0.1f);
        entry->is_spatial = e.value("is_spatial", true);
        // An array of any length but 2 is ignored and leaves the entry's default radius of 4 to 8.
        if (auto radius = e.find("minMaxRadius"); radius != e.end() && radius->is_array() && radius->size() == 2)
          entry->minMaxRadius = {(*radius)[0].get<float>(), (*radius)[1].get<float>()};
        entry->chance = Number(e, "chance", 1);
        asset->entries.push_back(std::move(entry));
      }
      library->assets[templateName] = std::move(asset);
    }
  } catch (const std::exception& e) {
    // Sounds read before the failure stay in the library, and those after it are missing.
    engine::Log::Error(fmt::format("[SoundLibrary] Cannot read {}: {}", path, engine::ExceptionFullText(e)));
  }
  return library;
}

std::shared_ptr<SO_Sound> SoundLibrary::Find(const std::string& templateName) const {
  auto it = assets.find(templateName);
  return it == assets.end() ? nullptr : it->second;
}

void SoundLibrary::RegisterTemplates() const {
  // The template's builder does nothing, as just the name is needed to find the asset.
  for (const auto& [name, asset] : assets) engine::Templates::Register(name, engine::Template(name, [](engine::GameObject&) {}));
}
