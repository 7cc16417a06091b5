/*
 * Connects the tile windows to the hero, the HUD, the localized texts and the shop's spend. The
 * services are looked up anew on each call, and a missing one leads to a fallback or a skipped
 * step. EnterTileView and LeaveTileView form a pair: the first pushes a hero state that the second
 * rolls back.
 */
#include "board/windows/TileWindowServices.h"

#include <utility>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IBoardHud.h"
#include "board/MapTile.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "features/shop/IGameCurrencySpend.h"
#include "ui/IHomeInteriorLocalizationProvider.h"

std::string tile_windows::LevelShortText(std::int32_t level) {
  // The number is put into the localized pattern under the current culture; std::to_string serves
  // when no provider is bound.
  const auto texts = LocatedService<IHomeInteriorLocalizationProvider>();
  return texts ? engine::text::Format(engine::CultureInfo::Current(), texts->LevelShortLocalized(), level)
               : std::to_string(level);
}

std::string tile_windows::HeroTileId() {
  const Game* game = Game::inst.get();
  if (!game || !game->hero) return {};
  const MapTile* tile = game->hero->CurrentTile();
  return tile ? tile->tileID : std::string();
}

void tile_windows::NotEnoughCurrency(const CurrencyContainer& price, const std::string& source) {
  // Without a HUD the call does nothing, so callers still have to report the failed purchase
  // themselves.
  if (const auto hud = LocatedService<IBoardHud>()) hud->NotEnoughCurrencyPopup(price, source);
}

engine::Task<bool> tile_windows::SpendCurrency(CurrencyContainer price, std::string itemId, std::string goal,
                                               std::int32_t objectLevel, std::string from) {
  const auto spend = LocatedService<IGameCurrencySpend>();
  if (!spend) {
    engine::Log::Error("[TileWindows] No game-currency spend is bound: '" + itemId + "' is not bought.");
    co_return false;
  }
  // The strings and the price are moved on, so they must not be read after this call; the error
  // text above uses itemId before that.
  engine::Task<bool> paid = spend->SpendCurrency(std::move(price), std::move(itemId), std::move(goal), objectLevel,
                                                 std::move(from));
  co_return co_await paid;
}

void tile_windows::EnterTileView() {
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->PushState(EHeroState::ViewingCard);
  if (const auto hud = LocatedService<IBoardHud>()) hud->DrawTile(true);
}

void tile_windows::LeaveTileView() {
  // The hero and the HUD are tested separately, so a missing one does not keep the other from
  // being restored.
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->RollBackState();
  if (const auto hud = LocatedService<IBoardHud>()) hud->DrawTile(false);
}

void tile_windows::WithoutBoardStateEvent(const std::function<void()>& action) {
  // With a HUD the action runs inside its call; without one it runs directly, and an empty action
  // is skipped.
  if (const auto hud = LocatedService<IBoardHud>())
    hud->ExecuteWithoutVovuridoTransitionEvent(action);
  else if (action)
    action();
}
