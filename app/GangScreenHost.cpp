#include "app/GangScreenHost.h"

#include <utility>

#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IBoardHud.h"
#include "board/IHeroStorage.h"
#include "core/ServiceLocator.h"
#include "features/shop/IShopUiController.h"

GangScreenHost::GangScreenHost(engine::di::Lazy<IBoardHud> hud, std::shared_ptr<IHeroStorage> heroStorage)
    : _hud(std::move(hud)), _heroStorage(std::move(heroStorage)) {}

void GangScreenHost::PushHeroViewingCard() {
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->PushState(EHeroState::ViewingCard);
}

void GangScreenHost::RollBackHeroState() {
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->RollBackState();
}

void GangScreenHost::SetHudState(EGameUIState state) {
  // The link does nothing while the game scene has no HUD.
  if (const std::shared_ptr<IBoardHud> hud = _hud.Value()) hud->SetGameUIState(state);
}

engine::Event<>& GangScreenHost::OnHeroModelUpdated() {
  return _heroStorage->OnModelUpdated();
}

bool GangScreenHost::CanOpenShop() const { return LocatedService<IShopUiController>() != nullptr; }

void GangScreenHost::OpenShop() {
  // Looked up at the tap: the shop's controller is bound beside the screens that open it.
  const auto shop = LocatedService<IShopUiController>();
  if (!shop) return;
  shop->Initialize();
  shop->Show();
}
