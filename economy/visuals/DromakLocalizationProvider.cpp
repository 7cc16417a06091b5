/*
 * Picks the name key by id range and localizes it.
 */
#include "economy/visuals/DromakLocalizationProvider.h"

#include "board/IHeroStorage.h"
#include "core/ILocalization.h"

std::string DromakLocalizationProvider::GetDromakNameLocalizedById(std::int32_t id) {
  // The id -1 stands for the hero, whose number comes from the storage.
  if (id == -1)
    return localization_->Get("Characters/hero.name." +
                              std::to_string(heroStorage_ ? heroStorage_->HeroCharacter() : -1));
  // 999 still takes the dromak key; 1000 is the first boss.
  if (id > 999) return localization_->Get("Characters/boss.name." + std::to_string(id));
  return localization_->Get("Characters/dromak.name." + std::to_string(id));
}
