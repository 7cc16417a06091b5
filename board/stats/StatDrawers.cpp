/*
 * Fills the stat rows of the tile windows. A draw writes the stat's name through the base class,
 * then casts the container to the range type the row can show and writes the value, with a preview
 * when the next level changes it; a container of another type leaves the value text as it was. The
 * upgradable row also remembers the stat, level and price it drew, and its click handler pays from
 * those, so a click before the first draw does nothing.
 */
#include "board/stats/StatDrawers.h"

#include <fmt/format.h>

#include <memory>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "ui/IStatsLocalizationProvider.h"
#include "board/windows/TileWindowServices.h"
#include "core/MFormat.h"
#include "core/ResourceLogger.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "core/VezaExtensions.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/currency/ModifierStack.h"
#include "economy/currency/ModifierStackInfoData.h"
#include "ui/items/ItemAmountView.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/numeric/NumberFormat.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsMechanics.h"
#include "platform/MSound.h"
#include "ui/ObservedButton.h"

IStatsLocalizationProvider* stat_drawers::Texts() {
  auto* locator = ServiceLocator::Instance();
  return locator ? locator->Get<IStatsLocalizationProvider>().get() : nullptr;
}

// The format gets the hex colour as {0} and the number as {1}. It is a parameter and not a
// compile-time constant, hence fmt::runtime.
std::string stat_drawers::GreenNext(const char* format, std::int32_t next) {
  const engine::Color green = VezaDB::Color(VezaDB::TEXT_GREEN);
  return VezaExtensions::Color(fmt::format(fmt::runtime(format), engine::ColorToHex(green), next), green);
}

template <typename T>
void StatDrawer<T>::DrawName(EStatType type) {
  if (!statNameText) return;
  auto* texts = stat_drawers::Texts();
  statNameText->SetText(texts ? texts->GetStatName(type) : std::string());
}

template <typename T>
void StatDrawer<T>::SetValueText(const std::string& text) {
  if (statValueText) statValueText->SetText(text);
}

// The member bodies above live in this source file, so other files can link only against the types
// instantiated here; a StatDrawer of a new value type needs its own line.
template class StatDrawer<std::int32_t>;
template class StatDrawer<CurrencyContainer>;

namespace {

constexpr const char* kIntArrow = "<sprite name=\"Arrow_Green\" color=#{0}>{1}";
constexpr const char* kUpgradableArrow = "<sprite name=\"Arrow_Green\" color=#{0}>{1} ";

// An absent value or one of another type reads as 0, so a draw shows a number instead of throwing
// from std::get.
std::int32_t IntOf(const StatResult& value) {
  return value && std::holds_alternative<std::int32_t>(*value) ? std::get<std::int32_t>(*value) : 0;
}

CurrencyContainer BagOf(const StatResult& value) {
  return value && std::holds_alternative<CurrencyContainer>(*value) ? std::get<CurrencyContainer>(*value)
                                                                     : CurrencyContainer();
}

}  // namespace

void StatDrawer_Int::Draw(std::int32_t level, const StatContainerBase& statBase, bool showNext,
                          const std::string& id) {
  StatDrawer::Draw(level, statBase, showNext, id);
  const auto* stat = dynamic_cast<const StatContainerRange<std::int32_t>*>(&statBase);
  if (!stat) return;
  const std::int32_t value = IntOf(stat->GetValue(level));
  std::string text = std::to_string(value);
  // The next value is asked for only below maxLevel. A value of 3 with 5 to come gives "3", the
  // arrow and "5"; with 3 to come it stays "3".
  if (level < stat->maxLevel && showNext) {
    const std::int32_t next = IntOf(stat->GetValue(level + 1));
    if (next != value) text += stat_drawers::GreenNext(kIntArrow, next);
  }
  SetValueText(text);
}

void StatDrawer_Currency::Draw(std::int32_t level, const StatContainerBase& statBase, bool showNext,
                               const std::string& id) {
  StatDrawer::Draw(level, statBase, showNext, id);
  const auto* stat = dynamic_cast<const StatContainerRange<CurrencyContainer>*>(&statBase);
  if (!stat) return;
  const CurrencyContainer value = BagOf(stat->GetValue(level));
  std::string text = MFormat::CurrencyContainer(value, true, false, true);
  if (level < stat->maxLevel && showNext) {
    const CurrencyContainer next = BagOf(stat->GetValue(level + 1));
    // The formatter lays out both amounts, so its text replaces the current one instead of being
    // appended as in the integer row.
    if (next != value) text = MFormat::CurrencyContainerNext(value, next, true);
  }
  SetValueText(text);
}

void StatDrawerUpgradable_Int::Draw(std::int32_t level, const StatContainerBase& statBase, bool showNext,
                                    const std::string& id) {
  // Stored for OnUpgradeClick; stat_ points at the caller's container, which has to outlive the
  // clicks on this row.
  level_ = level;
  stat_ = &statBase;
  StatDrawer::Draw(level, statBase, showNext, id);
  const auto* stat = dynamic_cast<const StatContainerUpgradableRange<std::int32_t>*>(&statBase);
  if (!stat) return;
  const std::int32_t value = IntOf(stat->GetValue(level));
  std::string text = std::to_string(value);
  // Taken once, before the max text below can overwrite the label; a later capture could pick up
  // the max text instead.
  if (upgradeButton && upgradeButton->_text && !templateLabel_) templateLabel_ = upgradeButton->_text->text();
  if (level >= stat->maxLevel) {
    SetValueText(text);
    if (upgradeButton) {
      auto* texts = stat_drawers::Texts();
      upgradeButton->SetText(texts ? texts->UpgradeMaxLocalized() : std::string());
      upgradeButton->SetInteractable(false);
    }
    return;
  }
  const std::int32_t next = IntOf(stat->GetValue(level + 1));
  if (next != value && showNext) text += stat_drawers::GreenNext(kUpgradableArrow, next);
  SetValueText(text);
  const float factor =
      ModifierStacksManager::GetModifierStack(std::make_shared<MSI_TileUpgradeCost>())->GetValue();
  // With a base price of 100 and a modifier of 0.5 the row shows 50, and the click pays the same
  // 50.
  const CurrencyContainer price = stat->GetUpgradePrice(level) * factor;
  if (PriceAmount) PriceAmount->Show(price);
  if (upgradeButton) {
    // A row reused from a kiosk drawn at its last step would still read "max".
    if (templateLabel_) upgradeButton->SetText(*templateLabel_);
    upgradeButton->SetInteractable(interactable);
  }
  price_ = price;
}

void StatDrawerUpgradable_Int::OnEnable() {
  // The flag keeps repeated enables from subscribing twice, which would make one click pay twice.
  if (upgradeButton && !listening_) {
    upgradeButton->Clicked.Subscribe(this, &StatDrawerUpgradable_Int::OnUpgradeClick);
    listening_ = true;
  }
}

void StatDrawerUpgradable_Int::OnDisable() {
  if (upgradeButton && listening_) upgradeButton->Clicked.Unsubscribe(this, &StatDrawerUpgradable_Int::OnUpgradeClick);
  listening_ = false;
}

void StatDrawerUpgradable_Int::OnUpgradeClick() {
  if (!stat_ || (upgradeButton && !upgradeButton->interactable())) return;
  // Copied first because OnUpgrade may redraw this row, replacing price_ and level_ while the log
  // call below still needs the price paid.
  const EStatType type = stat_->type;
  const std::string typeName = engine::Enum::ToString(type);
  const CurrencyContainer price = price_;
  const std::int32_t level = level_;
  if (!Economy::CanBuy(price)) {
    tile_windows::NotEnoughCurrency(price, "Map stat upgrade " + typeName);
    return;
  }
  // The stat's name doubles as the analytics detail; a name the enum lacks is logged and the
  // purchase goes on with Error.
  EMechanicDetail detail = EMechanicDetail::Error;
  if (!engine::Enum::TryParse(typeName, detail)) {
    engine::Log::Error(fmt::format("[Economy] Failed to parse MechanicDetail from '{0}'", typeName));
    detail = EMechanicDetail::Error;
  }
  auto info = std::make_shared<BuyItemInfo>();
  info->purchaseItemID = tile_windows::HeroTileId();
  info->MechanicName = EMechanicName::Map;
  info->MechanicDetail = detail;
  info->ObjectLevel = level;
  Economy::Buy(price, info, true);
  // At level 2 the purchase info carries 2 and the callback gets 3.
  if (OnUpgrade) OnUpgrade(level + 1);
  ResourceLogger::Log(typeName, "upgrade", price * -1);
  MSound::Play(std::string("kiosk_upgrade"));
}
