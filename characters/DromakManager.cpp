#include "characters/DromakManager.h"

#include <algorithm>
#include <string>

#include "characters/DromakAbilitySO.h"
#include "characters/DromakCard.h"
#include "characters/IDromaksStorage.h"
#include "characters/IHeroDromakSource.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/numeric/Math.h"

namespace {

// The cards of the roster ordered by power, most powerful first; equal powers keep roster order.
std::vector<const DromakCard*> StrongestCards(const std::vector<DromakCard>& cards) {
  std::vector<std::pair<std::int32_t, const DromakCard*>> ranked;
  ranked.reserve(cards.size());
  for (const DromakCard& card : cards) ranked.emplace_back(card.power(), &card);
  const std::size_t count = std::min(DromakManager::GangMeasureCount, ranked.size());
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<const DromakCard*> strongest;
  strongest.reserve(count);
  for (std::size_t i = 0; i < count; ++i) strongest.push_back(ranked[i].second);
  return strongest;
}

}  // namespace

engine::Task<> DromakManager::Init() {
  const engine::Ref<DromakManager> self(this);
  inst = self;
  const auto source = LocatedService<IHeroDromakSource>();
  std::vector<DromakSORef> collected;
  collected.reserve(HeroDromakSkins.size());
  const auto skins = HeroDromakSkins;
  for (const std::int32_t skin : skins) {
    // A missing asset keeps its place, so positions stay aligned with the skin numbers.
    DromakSORef so = nullptr;
    if (source) {
      auto load = source->GetHeroSO(skin);
      so = co_await load;
      if (!self) co_return;
    }
    collected.push_back(std::move(so));
  }
  _heroDromakSOs = std::move(collected);
  // Subscribed once however often Init runs, so one hero change sets the token up once.
  Unsubscribe();
  _heroSource = source;
  if (_heroSource)
    _heroChangedToken = _heroSource->OnHeroCharacterChanged().Subscribe(
        [this](std::int32_t skinNumber) { ChangeHeroDromak(skinNumber); });
}

std::vector<std::shared_ptr<DromakAbilitySO>> DromakManager::GetDromakAbilities(const DromakCard* card) const {
  std::vector<std::shared_ptr<DromakAbilitySO>> abilities;
  if (!card) return abilities;
  const auto info = card->DromakInfo();
  if (!info) return abilities;
  for (const EDromakAbilityType type : info->GetAvailableAbilities(card->level)) {
    const auto found = std::find_if(abilitiesSO.begin(), abilitiesSO.end(), [type](const auto& so) {
      return so && so->AbilityTypeType() == type;
    });
    if (found != abilitiesSO.end()) abilities.push_back(*found);
  }
  return abilities;
}

// The sums saturate, so a roster of extreme cards cannot wrap into a negative measure.
std::int32_t DromakManager::MaxPower(const std::vector<DromakCard>& cards) {
  std::int32_t sum = 0;
  for (const DromakCard* card : StrongestCards(cards)) sum = engine::Math::SaturatingAdd(sum, card->power());
  return sum;
}

std::int32_t DromakManager::MaxEDPS(const std::vector<DromakCard>& cards) {
  std::int32_t sum = 0;
  for (const DromakCard* card : StrongestCards(cards)) sum = engine::Math::SaturatingAdd(sum, card->eDPS());
  return sum;
}

std::int32_t DromakManager::GetMaxPlayerPower() {
  const auto storage = LocatedService<IDromaksStorage>();
  return storage ? MaxPower(storage->DromakCards()) : 0;
}

std::int32_t DromakManager::GetMaxPlayerEDPS() {
  const auto storage = LocatedService<IDromaksStorage>();
  const std::int32_t eDPS = storage ? MaxEDPS(storage->DromakCards()) : 0;
  if (MaxPlayerEDPSCalculated.HasSubscribers()) MaxPlayerEDPSCalculated.Raise(eDPS);
  return eDPS;
}

std::int32_t DromakManager::GetGangEDPS() {
  const auto storage = LocatedService<IDromaksStorage>();
  if (!storage) return 0;
  std::int32_t sum = 0;
  for (const std::int32_t id : storage->GangPreset())
    if (const DromakCard* card = storage->GetDromakCard(id)) sum = engine::Math::SaturatingAdd(sum, card->eDPS());
  return sum;
}

void DromakManager::ChangeHeroDromak(std::int32_t skinNumber) {
  if (skinNumber < 0 || static_cast<std::size_t>(skinNumber) >= _heroDromakSOs.size()) {
    engine::Log::Error("[DromakManager] No hero character asset for skin " + std::to_string(skinNumber) +
                       "; the current one stays");
    return;
  }
  _currentHeroDromakSO = _heroDromakSOs[static_cast<std::size_t>(skinNumber)];
  if (_heroSource) _heroSource->ReinitHeroToken();
}

void DromakManager::Unsubscribe() {
  if (_heroSource && _heroChangedToken != 0) _heroSource->OnHeroCharacterChanged().Unsubscribe(_heroChangedToken);
  _heroChangedToken = 0;
}

void DromakManager::OnDestroy() {
  Unsubscribe();
  MaxPlayerEDPSCalculated.Clear();
  if (inst.get() == this) inst = {};
}
