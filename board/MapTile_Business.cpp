/*
 * Supplies the level, fee and look of a business tile from two sources: the saved record, which
 * holds the level, and the building row, looked up by tile id, which holds the fee and price
 * tables. Info is the one way to the row, and its users fall back to an empty value or 0 when it
 * is absent. MapTile_Earning drives the payment, calling LevelFee and then ApplyFeeModifiers.
 */
#include "board/MapTile_Business.h"

#include <memory>
#include <variant>
#include <vector>

#include "board/IBoardHud.h"
#include "board/IBuildingsDataProvider.h"
#include "board/IMapLocalizationProvider.h"
#include "board/windows/BusinessWindow.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/ModifierStack.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "platform/MSound.h"

std::shared_ptr<const BusinessInfo> MapTile_Business::Info(bool report) const {
  const auto buildings = LocatedService<IBuildingsDataProvider>();
  auto info = buildings ? buildings->GetBusinessInfo(tileID) : nullptr;
  if (!info && report) engine::Log::Error("Couldn't find business info for tile " + tileID);
  return info;
}

std::string MapTile_Business::businessNameLocalized() const {
  const auto texts = LocatedService<IMapLocalizationProvider>();
  return texts ? texts->GetBusinessNameLocalized(tileID) : tileID;
}

BannerImage MapTile_Business::GetBannerImage() const {
  const auto info = Info(false);
  return info ? BannerImage::FromID(info->bannerImageID) : BannerImage::None;
}

std::int32_t MapTile_Business::level() const {
  return TileDataOf<BusinessTileData>()->Level;
}

// The record is stored before OnDraw, which reads the level back to write it on the tile.
void MapTile_Business::SetLevel(std::int32_t value) {
  auto record = TileDataOf<BusinessTileData>();
  record->Level = value;
  StoreTileData(std::move(record));
  OnDraw();
}

// A missing row, or an UpgradePrice stat that is not a currency table, gives 0, and isMaxLevel
// then holds for a level of 1 already.
std::int32_t MapTile_Business::MaxLevel() const {
  const auto info = Info(false);
  const auto* table =
      info
          ? dynamic_cast<const StatContainerRange<CurrencyContainer>*>(info->GetStat(EStatType::UpgradePrice))
          : nullptr;
  return table ? table->maxLevel : 0;
}

// No table, no value at this level, or a value of another type each end in the empty container.
// The bag points into the local value, so the return has to copy it.
CurrencyContainer MapTile_Business::Fee(const BusinessInfo& info) const {
  const auto* table = info.GetStat(EStatType::Fee);
  const auto value = table ? table->GetValue(level()) : std::nullopt;
  const auto* bag = value ? std::get_if<CurrencyContainer>(&*value) : nullptr;
  return bag ? *bag : CurrencyContainer::None();
}

CurrencyContainer MapTile_Business::LevelFee() const {
  // No report here: OnPassThrough has already logged a missing row through HasBuildingRecord.
  const auto info = Info(false);
  return info ? Fee(*info) : CurrencyContainer::None();
}

CurrencyContainer MapTile_Business::ApplyFeeModifiers(CurrencyContainer fee) const {
  return fee * ModifierStacksManager::GetModifierStack(std::make_shared<MSI_FeeIncome>())->GetValue();
}

CurrencyContainer MapTile_Business::GetIncomeMax() const {
  // Tested before the lookup, so a tile that is not acquired logs no missing row.
  if (State() != ETileState::Acquired) return CurrencyContainer::None();
  const auto info = Info();
  return info ? AdjustIncome(Fee(*info)) : CurrencyContainer::None();
}

void MapTile_Business::BuyTile(bool animateStateChange, bool showWindow) {
  MapTile::BuyTile(animateStateChange, showWindow);
  PlayEvent_BuyBusiness bought;
  bought.tileID = tileID;
  MEvent::Trigger(bought);
  MSound::Play("business_buy");
}

void MapTile_Business::AcquireTile(bool animateStateChange, bool showWindow) {
  SetTileState(ETileState::Acquired, animateStateChange, showWindow);
  PlayEvent_UpgradeTile upgraded;
  upgraded.tileID = tileID;
  upgraded.level = 1;
  MEvent::Trigger(upgraded);
}

void MapTile_Business::OnDraw() {
  // Any state but Neutral counts here, while the fee needs exactly Acquired.
  const bool held = State() != ETileState::Neutral;
  if (levelText) levelText->text = held ? std::to_string(level()) : std::string();
  if (outline) outline->SetActive(held);
}

void MapTile_Business::OpenTileWindow(IBoardHud& ui) {
  // Null both for no window and for one of another class; either way nothing opens.
  auto* window = dynamic_cast<BusinessWindow*>(ui.BusinessWindow());
  if (!window) return;
  BusinessWindowData record;
  record.business = this;
  window->Open(std::move(record));
}
