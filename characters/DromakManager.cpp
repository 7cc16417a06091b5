#include "characters/DromakManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "characters/DromakAbilitySO.h"
#include "characters/DromakCard.h"
#include "characters/IDromaksStorage.h"
#include "characters/IHeroDromakSource.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/numeric/Math.h"

namespace {

// The five most powerful cards of the roster, most powerful first, as a stable sort by power would give
// them (equal powers keep roster order). One pass without allocation: the measure runs on every HUD redraw
// and enemy generation over rosters of hundreds.
struct Strongest {
  std::array<const DromakCard*, DromakManager::GangMeasureCount> cards{};
  std::array<std::int32_t, DromakManager::GangMeasureCount> powers{};
  std::size_t count = 0;

  explicit Strongest(const std::vector<DromakCard>& roster) {
    for (const DromakCard& card : roster) {
      const std::int32_t power = card.power();
      if (count == cards.size() && power <= powers[count - 1]) continue;
      // After every kept card of at least this power, so an earlier card wins a tie.
      std::size_t at = count < cards.size() ? count : count - 1;
      while (at > 0 && powers[at - 1] < power) {
        powers[at] = powers[at - 1];
        cards[at] = cards[at - 1];
        --at;
      }
      powers[at] = power;
      cards[at] = &card;
      if (count < cards.size()) ++count;
    }
  }
  auto begin() const { return cards.begin(); }
  auto end() const { return cards.begin() + static_cast<std::ptrdiff_t>(count); }
};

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
  const Strongest strongest(cards);
  for (std::size_t i = 0; i < strongest.count; ++i) sum = engine::Math::SaturatingAdd(sum, strongest.powers[i]);
  return sum;
}

std::int32_t DromakManager::MaxEDPS(const std::vector<DromakCard>& cards) {
  std::int32_t sum = 0;
  for (const DromakCard* card : Strongest(cards)) sum = engine::Math::SaturatingAdd(sum, card->eDPS());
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
