#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "features/homeinterior/Furniture.h"

namespace engine {
class Sprite;
}  // namespace engine

// The pictures of one furniture kind, one sprite per level: a data asset of the content catalogue.
//
//   {"FurnitureType": "Bed", "_sprites": ["furniture_bed_1", "furniture_bed_2", null]}
//
// A sprite name resolves through the content's sprite library; null stands for a missing sprite, and a
// null (or absent) list for a set without one.
class FurnitureImagesSprites final : public engine::Object {
 public:
  explicit FurnitureImagesSprites(std::string name = "FurnitureImagesSprites") : Object(std::move(name)) {}

  EHomeInteriorType FurnitureType = EHomeInteriorType::Room;
  // Index 0 is the first level's sprite.
  std::optional<std::vector<std::shared_ptr<engine::Sprite>>> _sprites{std::in_place};

  // Builds a set from its file's content; throws InvalidData on an unknown kind or an entry that is
  // neither a sprite name nor null.
  static std::shared_ptr<engine::Object> Read(const engine::Json& content);

  // The sprite of a zero-based level index: an index past the list shows the last sprite, one below -1
  // is read as 0, and -1 finds none. None, logged with the kind, for a missing or empty list and for a
  // missing sprite.
  std::shared_ptr<engine::Sprite> GetSprite(int level) const;
  // The list holds at least one live sprite.
  bool HasAnyValidSprite() const;
};

// The furniture pictures of the home interior. It keeps one reference per kind and loads a kind's sprite
// set through the remote content service on first demand, caches it, and lets every caller asking while
// it loads share the one load. A release gives every set back and ends the load generation (`_epoch`),
// so a load that arrives after it gives its set back instead of caching it. Held by the game root, always
// through a shared pointer (a load in flight keeps the database alive until it arrives). Main thread only.
class FurnitureImagesDB : public std::enable_shared_from_this<FurnitureImagesDB> {
 public:
  // The shipped references, under the content folder.
  static constexpr const char* FileName = "furniture_images.json";

  // Catalogue keys of each kind's sprite set; the file names them by these members.
  AssetReference _roomsRef;
  AssetReference _bedsRef;
  AssetReference _vsRef;
  AssetReference _closetsRef;
  AssetReference _tablesRef;
  AssetReference _fridgesRef;

  // Reads a references file; throws an error naming the file when it cannot be read.
  static std::shared_ptr<FurnitureImagesDB> Load(const std::string& path);
  // The shipped references; an unreadable or missing file is logged and gives a database without
  // references, whose every request answers none.
  static std::shared_ptr<FurnitureImagesDB> LoadShipped();

  // The sprite of a zero-based level index of that kind (see FurnitureImagesSprites::GetSprite), loading
  // the kind's set first when needed; none when no set can be had, and the next request tries again.
  engine::Task<std::shared_ptr<engine::Sprite>> GetSprite(EHomeInteriorType furnitureType, int level);
  // Loads the sets of the given kinds, one after the other, each kind once; true when every set is there,
  // and true for no list at all. A load that throws fails the whole preload.
  engine::Task<bool> PreloadAsync(std::optional<std::vector<EHomeInteriorType>> furnitureTypes);
  // Drops every cached set, gives the loaded assets back and ends the current load generation.
  void Release();

  // The per-kind slots; a value outside the six kinds has no reference and no set, and setting it does
  // nothing.
  AssetReference GetReference(EHomeInteriorType type) const;
  std::shared_ptr<FurnitureImagesSprites> GetFurnitureImagesSprites(EHomeInteriorType type) const;
  void SetFurnitureImagesSprites(EHomeInteriorType type, std::shared_ptr<FurnitureImagesSprites> set);

 private:
  engine::Task<std::shared_ptr<FurnitureImagesSprites>> EnsureLoadedAsync(EHomeInteriorType type);
  engine::Task<> Load(EHomeInteriorType type);
  void ReleaseEntry(EHomeInteriorType type, std::shared_ptr<FurnitureImagesSprites>& slot,
                    const AssetReference& reference);
  // The cache slot of a kind, null outside the six; const or not as the database is.
  template <typename Db>
  static auto Slot(Db& db, EHomeInteriorType type) -> decltype(&db._rooms);
  // Forgets the shared load of `type` when it is still `load`: a newer one started after a release stays.
  void ForgetLoad(EHomeInteriorType type, const std::shared_ptr<engine::Task<>>& load);

  std::shared_ptr<FurnitureImagesSprites> _rooms;
  std::shared_ptr<FurnitureImagesSprites> _beds;
  std::shared_ptr<FurnitureImagesSprites> _vs;
  std::shared_ptr<FurnitureImagesSprites> _closets;
  std::shared_ptr<FurnitureImagesSprites> _tables;
  std::shared_ptr<FurnitureImagesSprites> _fridges;
  // The load of each kind that callers share; it stays after it ends until a release or a retry.
  std::map<EHomeInteriorType, std::shared_ptr<engine::Task<>>> _loading;
  std::int32_t _epoch = 0;
};
