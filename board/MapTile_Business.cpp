#include "board/MapTile_Business.h"

#include <memory>
#include <variant>
#include <vector>

#include "board/GameEventManager.h"
#include "board/IBuildingsDataProvider.h"
#include "board/IMapLocalizationProvider.h"
#include "board/TileIncome.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/currency/ModifierStack.h"
#include "engine/Log.h"
#include "goals/PlayEvent.h"
#include "platform/MSound.h"
#include "ui/GameUI.h"
#include "ui/IAuthorityController.h"

namespace {

template <class T>
std::shared_ptr<T> Service() {
  auto* locator = ServiceLocator::Instance();
  return locator ? locator->Get<T>() : nullptr;
}

}  // namespace

void MapTile_Business::OnCreated() {
  _authorityController = Service<IAuthorityController>();
}

std::shared_ptr<const BusinessInfo> MapTile_Business::Info(bool report) const {
  const auto buildings = Service<IBuildingsDataProvider>();
  auto info = buildings ? buildings->GetBusinessInfo(tileID) : nullptr;
  if (!info && report) engine::Log::Error("Couldn't find business info for tile " + tileID);
  return info;
}

std::string MapTile_Business::businessNameLocalized() const {
  const auto texts = Service<IMapLocalizationProvider>();
  return texts ? texts->GetBusinessNameLocalized(tileID) : tileID;
}

BannerImage MapTile_Business::GetBannerImage() const {
  const auto info = Info(false);
  return info ? BannerImage::FromID(info->bannerImageID) : BannerImage::None;
}

std::int32_t MapTile_Business::level() const {
  return TileDataOf<BusinessTileData>()->Level;
}

void MapTile_Business::SetLevel(std::int32_t value) {
  auto record = TileDataOf<BusinessTileData>();
  record->Level = value;
  StoreTileData(std::move(record));
  OnDraw();
}

std::int32_t MapTile_Business::MaxLevel() const {
  const auto info = Info(false);
  const auto* table =
      info
          ? dynamic_cast<const StatContainerRange<CurrencyContainer>*>(info->GetStat(EStatType::UpgradePrice))
          : nullptr;
  return table ? table->maxLevel : 0;
}

CurrencyContainer MapTile_Business::Fee(const BusinessInfo& info) const {
  const auto* table = info.GetStat(EStatType::Fee);
  const auto value = table ? table->GetValue(level()) : std::nullopt;
  const auto* bag = value ? std::get_if<CurrencyContainer>(&*value) : nullptr;
  return bag ? *bag : CurrencyContainer::None();
}

CurrencyContainer MapTile_Business::AdjustIncome(const CurrencyContainer& income) const {
  return TileIncome::Adjust(income, _authorityController.get());
}

void MapTile_Business::OnPassThrough() {
  if (State() == ETileState::Acquired) {
    if (const auto info = Info()) {
      CurrencyContainer fee = AdjustIncome(Fee(*info));
      fee = fee * ModifierStacksManager::GetModifierStack(std::make_shared<MSI_FeeIncome>())->GetValue();
      std::vector<GameEvent_ChangeFee> events;
      GameEventManager::TryGetEvents(events);
      for (const auto& event : events) fee = event.ModifyPrice(fee);
      CurrencyOpArgs args;
      args.ObjectName = tileID;
      args.MechanicName = EMechanicName::Map;
      args.MechanicDetail = EMechanicDetail::Business;
      args.ObjectLevel = level();
      Economy::Add(fee, args);
      TileIncome::ShowFee(*this, fee);
    }
  }
  MapTile::OnPassThrough();
}

CurrencyContainer MapTile_Business::GetIncomeMax() const {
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

void MapTile_Business::Init() {
  dontDraw = false;
  MapTile::Init();
}

// Least form until the tile's level text and outline land: nothing on the tile shows the level yet.
void MapTile_Business::OnDraw() {}

void MapTile_Business::ShowTileUI(bool show) {
  auto* ui = GameUI::inst();
  if (!ui) return;
  if (show)
    ui->DrawTilePanel(*this, [self = engine::Ref<MapTile_Business>(this)] {
      if (self) self->OpenWindow();
    });
  else
    ui->ShowTilePanel(false);
}

// Least form until the business window lands: the window that would open is logged.
void MapTile_Business::OpenWindow() {
  engine::Log::Info("[MapTile_Business] The business window of " + tileID + " would open");
}
