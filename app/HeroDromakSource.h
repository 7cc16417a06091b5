#pragma once

#include <memory>

#include "characters/IHeroDromakSource.h"
#include "engine/di/Deps.h"

class IHeroStorage;
class IDromakVisualProvider;

// What the character manager and texts read of the hero: the saved hero character and its change from the
// hero storage, the skin assets from the item visuals, and the game's hero token to set up again.
class HeroDromakSource final : public IHeroDromakSource {
 public:
  using Inject = engine::di::Deps<IHeroStorage, engine::di::Lazy<IDromakVisualProvider>>;

  HeroDromakSource(std::shared_ptr<IHeroStorage> heroStorage,
                   engine::di::Lazy<IDromakVisualProvider> dromakVisualProvider);

  std::int32_t HeroCharacter() const override;
  engine::Event<std::int32_t>& OnHeroCharacterChanged() override;
  engine::Task<DromakSORef> GetHeroSO(std::int32_t skinNumber) override;
  void ReinitHeroToken() override;

 private:
  std::shared_ptr<IHeroStorage> _heroStorage;
  engine::di::Lazy<IDromakVisualProvider> _dromakVisualProvider;
};
