/*
 * Turns JSON files into tables that say which art belongs to which district, and builds a banner
 * pack from its own JSON. Both Load methods go through ReadFile and then pick their fields, so a
 * file that is missing, malformed or lacks a required field ends in a log entry and an empty
 * bundle. LocalizedBannerAssetPack::Read has no such fallback and lets exceptions reach its
 * caller.
 */
#include <fmt/format.h>

#include <exception>

#include "content/MapAdditionalArtsBundle.h"
#include "content/MapAssetPackReferenceBundle.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"

namespace map_art_bundles {

std::vector<std::shared_ptr<engine::Sprite>> Sprites(const engine::Json& content, const char* field) {
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (const engine::Json& name : content.at(field)) sprites.push_back(engine::Sprites::Get(name.get<std::string>()));
  return sprites;
}

std::vector<AssetReference> References(const engine::Json& list) {
  std::vector<AssetReference> references;
  // A key that is not a string becomes an empty reference instead of being skipped, because
  // positions carry meaning in the banner lists: without the null in ["a", null, "c"], "c" would
  // move from index 2 to 1.
  for (const engine::Json& key : list) references.emplace_back(key.is_string() ? key.get<std::string>() : "");
  return references;
}

// The file's JSON, or null after logging why it cannot be read.
std::optional<engine::Json> ReadFile(const std::string& path, const char* owner) {
  try {
    if (!engine::fs::FileExists(path)) throw engine::FileNotFound("no such file");
    return engine::json::Parse(engine::fs::ReadAllText(path));
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[{0}] {1} is unreadable: {2}", owner, path, e.what()));
    return std::nullopt;
  }
}

}  // namespace map_art_bundles

std::shared_ptr<engine::Object> LocalizedBannerAssetPack::Read(const engine::Json& content) {
  auto pack = std::make_shared<LocalizedBannerAssetPack>();
  pack->kioskIcons = map_art_bundles::Sprites(content, "kioskIcons");
  pack->warehouseIcons = map_art_bundles::Sprites(content, "warehouseIcons");
  pack->businessIcons = map_art_bundles::Sprites(content, "businessIcons");
  return pack;
}

std::shared_ptr<MapAssetPackReferenceBundle> MapAssetPackReferenceBundle::Load(const std::string& path) {
  auto bundle = std::make_shared<MapAssetPackReferenceBundle>();
  const auto root = map_art_bundles::ReadFile(path, "MapAssetPackReferenceBundle");
  if (!root) return bundle;
  try {
    bundle->_mapAssetPacksRu = map_art_bundles::References(root->at("_mapAssetPacksRu"));
    bundle->_mapAssetPacksEn = map_art_bundles::References(root->at("_mapAssetPacksEn"));
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[MapAssetPackReferenceBundle] {0} is unreadable: {1}", path, e.what()));
    // A new bundle, because the Russian list may already be filled when the English one fails, and
    // GetMapsCount would then report districts.
    return std::make_shared<MapAssetPackReferenceBundle>();
  }
  return bundle;
}

const AssetReference& MapAssetPackReferenceBundle::GetBannerAssetPack(std::int32_t locale, std::int32_t mapIndex) const {
  const std::vector<AssetReference>& list = locale == 0 ? _mapAssetPacksRu : _mapAssetPacksEn;
  // The check uses the chosen list, as the two may differ in length. For an empty list the message
  // reads 0..-1, since the size is made signed before the subtraction.
  if (mapIndex < 0 || mapIndex >= static_cast<std::int32_t>(list.size()))
    throw engine::ArgumentOutOfRange(fmt::format("Banner pack index {0} is outside 0..{1}.", mapIndex,
                                                 static_cast<std::int64_t>(list.size()) - 1));
  return list[static_cast<std::size_t>(mapIndex)];
}

std::shared_ptr<MapAdditionalArtsBundle> MapAdditionalArtsBundle::Load(const std::string& path) {
  auto bundle = std::make_shared<MapAdditionalArtsBundle>();
  const auto root = map_art_bundles::ReadFile(path, "MapAdditionalArtsBundle");
  if (!root) return bundle;
  try {
    for (const engine::Json& item : root->at("_arts")) {
      MapAdditionalArt art;
      // The one required field: a record without the others gets no fight locations and empty
      // background references.
      art.MapId = item.at("MapId").get<std::int32_t>();
      art.FightLocations = map_art_bundles::References(item.value("FightLocations", engine::Json::array()));
      art.MapBackground = AssetReference(item.value("MapBackground", std::string()));
      art.MapBackgroundMini = AssetReference(item.value("MapBackgroundMini", std::string()));
      bundle->_arts.push_back(std::move(art));
    }
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[MapAdditionalArtsBundle] {0} is unreadable: {1}", path, e.what()));
    // Drops the records already read, so one bad record empties the whole bundle.
    return std::make_shared<MapAdditionalArtsBundle>();
  }
  return bundle;
}

// Scans in file order. The pointer leads into _arts, so it must not outlive this bundle.
const MapAdditionalArt* MapAdditionalArtsBundle::GetFightLocations(std::int32_t mapId) const {
  for (const MapAdditionalArt& art : _arts)
    if (art.MapId == mapId) return &art;
  return nullptr;
}
