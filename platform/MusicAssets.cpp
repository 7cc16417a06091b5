/*
 * Turns parsed JSON into the two music data assets, a single track and a database of tracks. Both
 * readers share one track builder, so a track inside a database gets the same defaults as one read
 * by itself. Content of the wrong overall shape throws, while a clip, volume or chance of the
 * wrong type quietly falls back to its default.
 */
#include <utility>

#include "engine/Exception.h"
#include "engine/audio/AudioClips.h"
#include "engine/json/Json.h"
#include "platform/MusicDatabaseSO.h"
#include "platform/MusicInfoSO.h"

namespace {

float MusicNumber(const engine::Json& content, const char* key, float fallback) {
  const engine::Json* value = engine::json::Find(content, key);
  return value && value->is_number() ? value->get<float>() : fallback;
}

std::shared_ptr<MusicInfoSO> ReadTrack(const engine::Json& content, std::string name) {
  if (!content.is_object()) throw engine::InvalidData("a music track is an object");
  auto track = std::make_shared<MusicInfoSO>(std::move(name));
  if (const engine::Json* clip = engine::json::Find(content, "clip"); clip && clip->is_string())
    track->clip = engine::AudioClips::Get(clip->get<std::string>());
  track->volume = MusicNumber(content, "volume", 0.1f);
  track->chance = MusicNumber(content, "chance", 1);
  return track;
}

// Gives null for an absent key and for an explicit null, so the caller skips the list; another
// value that is no array throws.
const engine::Json* MusicList(const engine::Json& content, const char* key) {
  const engine::Json* list = engine::json::Find(content, key);
  if (list && !list->is_array() && !list->is_null())
    throw engine::InvalidData(std::string("the music database's \"") + key + "\" is no list");
  return list && list->is_array() ? list : nullptr;
}

}  // namespace

std::shared_ptr<engine::Object> MusicInfoSO::Read(const engine::Json& content) {
  std::string name;
  if (content.is_object()) engine::json::ReadText(content, "name", name);
  return ReadTrack(content, std::move(name));
}

std::shared_ptr<engine::Object> MusicDatabaseSO::Read(const engine::Json& content) {
  if (!content.is_object()) throw engine::InvalidData("a music database is an object");
  std::string name;
  engine::json::ReadText(content, "name", name);
  auto database = std::make_shared<MusicDatabaseSO>(std::move(name));
  if (const engine::Json* music = MusicList(content, "music"))
    for (const engine::Json& track : *music)
      if (!track.is_null()) database->music.push_back(ReadTrack(track, {}));
  // An entry that is no string becomes an empty reference instead of being dropped, so positions
  // match the content. MusicManager::Init later keeps just the references with a valid key.
  if (const engine::Json* refs = MusicList(content, "musicRefs"))
    for (const engine::Json& ref : *refs)
      database->musicRefs.emplace_back(ref.is_string() ? ref.get<std::string>() : std::string());
  return database;
}
