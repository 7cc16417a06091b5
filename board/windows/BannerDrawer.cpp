/*
 * Turns a tile type into an item type, asks the game's visual provider for the matching sprite,
 * waits for it and puts it on the drawer's images. Every exit before the final loop leaves the
 * images untouched.
 */
#include "board/windows/BannerDrawer.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "board/Game.h"
#include "content/IMapVisualProvider.h"
#include "core/EItemType.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"

namespace banner_drawer {

// Types outside the three cases give nullopt, which stops DrawAsync before it asks for any art.
std::optional<EItemType> BannerItemType(ETileType type) {
  switch (type) {
    case ETileType::Trade:
      return EItemType::Kiosk;
    case ETileType::Business:
      return EItemType::Business;
    case ETileType::Store:
      return EItemType::Store;
    default:
      return std::nullopt;
  }
}

}  // namespace banner_drawer

// The coroutine is static and takes a Ref by value, so after the wait it can test whether the
// drawer still exists instead of using a dangling this.
engine::Task<> BannerDrawer::Draw(std::int32_t bannerIndex, ETileType eTileType) {
  return DrawAsync(engine::Ref<BannerDrawer>(this), bannerIndex, eTileType);
}

engine::Task<> BannerDrawer::DrawAsync(engine::Ref<BannerDrawer> self, std::int32_t bannerIndex,
                                       ETileType eTileType) {
  const std::optional<EItemType> itemType = banner_drawer::BannerItemType(eTileType);
  if (!itemType) {
    engine::Log::Error(fmt::format("{0}: itemTypeFromTileType is None. TileType: {1}.", "BannerDrawer",
                                   engine::Enum::ToString(eTileType)));
    co_return;
  }
  std::shared_ptr<engine::Sprite> sprite;
  const Game* game = Game::inst.get();
  // Without a game or a provider the sprite stays null and the call ends in the same warning as
  // art that has not loaded.
  if (const std::shared_ptr<IMapVisualProvider> visuals = game ? game->MapVisualProvider() : nullptr) {
    engine::Task<std::shared_ptr<engine::Sprite>> request = visuals->GetBannerSprite(bannerIndex, *itemType);
    sprite = co_await request;
  }
  if (!sprite) {
    engine::Log::Warning(fmt::format("{0}: banner not available yet (offline / not loaded) — Index: {1}, ItemType: {2}.",
                                     "BannerDrawer", bannerIndex, engine::Enum::ToString(*itemType)));
    co_return;
  }
  // The drawer may have gone while the art was on its way.
  if (!self) co_return;
  for (const auto& image : self->images)
    if (image) image->SetSprite(sprite);
}
