#include "content/MapVisualProvider.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"

MapVisualProvider::MapVisualProvider()
    : MapVisualProvider(engine::Application::AppDataPath() + "/content/" + BannerSetFileName) {}

MapVisualProvider::MapVisualProvider(std::string bannerSetPath) : bannerSetPath_(std::move(bannerSetPath)) {}

const MapVisualProvider::BannerSet* MapVisualProvider::Banners() {
  if (read_) return banners_ ? &*banners_ : nullptr;
  read_ = true;
  try {
    if (!engine::fs::FileExists(bannerSetPath_)) throw engine::FileNotFound("no such file");
    const engine::Json root = engine::json::Parse(engine::fs::ReadAllText(bannerSetPath_));
    BannerSet set;
    set.kioskIcons = root.at("kioskIcons").get<std::vector<std::string>>();
    set.businessIcons = root.at("businessIcons").get<std::vector<std::string>>();
    set.warehouseIcons = root.at("warehouseIcons").get<std::vector<std::string>>();
    banners_ = std::move(set);
  } catch (const std::exception& e) {
    engine::Log::Error("[MapVisualProvider] " + bannerSetPath_ + " is unreadable: " + e.what());
  }
  return banners_ ? &*banners_ : nullptr;
}

engine::Task<std::shared_ptr<engine::Sprite>> MapVisualProvider::GetBannerSprite(std::int32_t bannerId,
                                                                                 EItemType type) {
  using Result = engine::Task<std::shared_ptr<engine::Sprite>>;
  const BannerSet* set = Banners();
  if (!set) return Result::FromResult(nullptr);
  const std::vector<std::string>* list = nullptr;
  const char* listName = "";
  switch (type) {
    case EItemType::Business:
      list = &set->businessIcons, listName = "businessIcons";
      break;
    case EItemType::Store:
      list = &set->warehouseIcons, listName = "warehouseIcons";
      break;
    case EItemType::Kiosk:
      list = &set->kioskIcons, listName = "kioskIcons";
      break;
    default:
      return Result::FromResult(nullptr);
  }
  if (bannerId < 0 || bannerId >= static_cast<std::int32_t>(list->size())) {
    engine::Log::Error(fmt::format("Banner id {0} is out of range for {1}", bannerId, listName));
    return Result::FromResult(nullptr);
  }
  return Result::FromResult(engine::Sprites::Get((*list)[bannerId]));
}
