/*
 * Reads the saved hero through the hero storage, fetches skin assets through a lazily resolved
 * provider, and restarts the set-up of the token on the board.
 */
#include "app/HeroDromakSource.h"

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IHeroStorage.h"
#include "economy/visuals/IDromakVisualProvider.h"

HeroDromakSource::HeroDromakSource(std::shared_ptr<IHeroStorage> heroStorage,
                                   engine::di::Lazy<IDromakVisualProvider> dromakVisualProvider)
    : _heroStorage(std::move(heroStorage)), _dromakVisualProvider(std::move(dromakVisualProvider)) {}

std::int32_t HeroDromakSource::HeroCharacter() const { return _heroStorage->HeroCharacter(); }

engine::Event<std::int32_t>& HeroDromakSource::OnHeroCharacterChanged() {
  // This is the storage's own event, so handlers added through it are attached to the storage and
  // not to this object.
  return _heroStorage->OnHeroCharacterChanged();
}

engine::Task<DromakSORef> HeroDromakSource::GetHeroSO(std::int32_t skinNumber) {
  return _dromakVisualProvider.Value()->GetHeroSO(skinNumber);
}

void HeroDromakSource::ReinitHeroToken() {
  Game* game = Game::inst.get();
  HeroBehaviour* hero = game ? game->hero.get() : nullptr;
  // With no root or no token the request is dropped, not kept for later.
  if (!hero) return;
  engine::Task<> init = hero->Init();
  // The task is not awaited, so the caller can get control back before the token's set-up has
  // finished.
  init.Forget();
}
