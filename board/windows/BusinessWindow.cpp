/*
 * Shows one business tile and lets the player buy it or raise its level. Draw rebuilds the view
 * from the tile's state, level and info, and runs on opening and again after an upgrade. Buying
 * waits for the payment, then changes the tile and hides the window; upgrading pays at once and
 * keeps the window open. An upgrade also sets a flag that OnHide reads to start the tile's level
 * animation once the window goes.
 */
#include "board/windows/BusinessWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/Game.h"
#include "board/IBuildingsDataProvider.h"
#include "board/MapTile_Business.h"
#include "board/stats/StatDrawers.h"
#include "board/stats/StatsBehaviour.h"
#include "core/MEvent.h"
#include "core/MFormat.h"
#include "core/ResourceLogger.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "core/playevents/PlayEvent.h"
#include "platform/MSound.h"
#include "player/IPlayerExperienceController.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/ColorPresetBundle.h"
#include "ui/IMonetizationLocalizationProvider.h"
#include "ui/MButton.h"
#include "board/windows/BannerDrawer.h"
#include "board/windows/TileWindowServices.h"

namespace {

// A missing stat, a level without a value and a value of another type all give an empty container.
// Draw and OnUpgrade both read the upgrade price through this function, so the price shown and the
// price charged come from the same place.
CurrencyContainer BagStat(const StatContainerBase* stat, std::int32_t level) {
  if (!stat) return {};
  const StatResult value = stat->GetValue(level);
  return value && std::holds_alternative<CurrencyContainer>(*value) ? std::get<CurrencyContainer>(*value)
                                                                     : CurrencyContainer();
}

// A purchase button's text from the monetization texts; the key between hashes, as a missing term shows,
// without them.
using Texts = IMonetizationLocalizationProvider;
// The text is chosen by a pointer to a member function, so one helper serves all the button
// labels. Without the service, a key "K" comes out as "#K#".
std::string Term(std::string (Texts::*text)(), const char* key) {
  const auto texts = LocatedService<Texts>();
  return texts ? (texts.get()->*text)() : "#" + std::string(key) + "#";
}

}  // namespace

void BusinessWindow::Init() {
  TileWindow::Init();
  if (neutralButtonBuy) {
    neutralButtonBuy->RegisterAs("business_button_buy");
    // The click handler holds a Ref rather than a bare this, so a click that arrives after the
    // window has gone does nothing.
    neutralButtonBuy->OnClickSet([self = engine::Ref<BusinessWindow>(this)] {
      if (self) self->OnBuy();
    });
  }
  if (acquiredButtonUpgrade) {
    acquiredButtonUpgrade->RegisterAs("business_button_upgrade");
    acquiredButtonUpgrade->OnClickSet([self = engine::Ref<BusinessWindow>(this)] {
      if (self) self->OnUpgrade();
    });
  }
  SetBackButtonId("business_button_back");
}

void BusinessWindow::SetInteractable(bool value) {
  if (neutralButtonBuy) neutralButtonBuy->SetInteractable(value);
  if (acquiredButtonUpgrade) acquiredButtonUpgrade->SetInteractable(value);
}

void BusinessWindow::OnShow() {
  // Cleared on each opening, so only an upgrade made while the window is open this time leads to
  // the animation in OnHide.
  animateLevelUp = false;
  Draw();
  TileWindow::OnShow();
}

void BusinessWindow::OnHide() {
  MapTile_Business* business = data.business.get();
  // After an upgrade the tile is flagged before the base class hides the window, and its animation
  // starts only after that. Keep this order when changing either step.
  if (animateLevelUp && business) {
    business->dontDraw = true;
    TileWindow::OnHide();
    business->AnimateLevelUp(false);
    return;
  }
  TileWindow::OnHide();
}

void BusinessWindow::Draw() {
  MapTile_Business* business = data.business.get();
  if (!business) return;
  const bool tester = Game::config && Game::config->IAmTester;
  if (_devIdDisplayText) _devIdDisplayText->SetText(tester ? "ID: " + business->tileID : std::string());
  const auto info = business->Info(true);
  // Leaving here keeps the earlier rows and texts, because nothing has been cleared yet.
  if (!info) return;
  const ETileState state = business->GetTileState();
  // Any state other than Captured or Acquired uses the neutral container. The new rows below are
  // created inside the one chosen here.
  statsContainerT = state == ETileState::Captured   ? capturedStatsContainerT
                    : state == ETileState::Acquired ? acquiredStatsContainerT
                                                    : neutralStatsContainerT;
  // The banner's art may still be on its way; the drawer puts it up when it comes.
  if (bannerDrawer) bannerDrawer->Draw(info->bannerImageID, ETileType::Business).Forget();
  if (_businessNameText) _businessNameText->SetText(business->businessNameLocalized());
  if (neutralGroup) neutralGroup->gameObject().SetActive(state == ETileState::Neutral);
  if (acquiredGroup) acquiredGroup->gameObject().SetActive(state == ETileState::Acquired);

  if (neutralButtonBuy && neutralButtonBuy->gameObject().activeSelf()) {
    if (!_colorPresetBundle) _colorPresetBundle = LocatedService<ColorPresetBundle>();
    // The colour follows the largest currency in the price. For anything but USD or RUB the button
    // keeps the colour it has.
    const EItemType largest = info->price.GetLargestCurrency().type;
    if (_colorPresetBundle && largest == EItemType::USD)
      neutralButtonBuy->SetBackgroundColor(_colorPresetBundle->GetMainColor(EMainColors::OldDollar));
    else if (_colorPresetBundle && largest == EItemType::RUB)
      neutralButtonBuy->SetBackgroundColor(_colorPresetBundle->GetMainColor(EMainColors::Belomor));
  }

  const std::string level = tile_windows::LevelShortText(business->level());
  if (acquiredLevelText) acquiredLevelText->SetText(level);
  if (_neutralLevelText) _neutralLevelText->SetText(level);

  // The old rows go first, otherwise each redraw would add a second set beneath them.
  for (auto& row : drawers)
    if (row) engine::Object::Destroy(row->gameObject());
  drawers.clear();
  for (const auto& [type, stat] : info->stats) {
    // These two stats get no row: the upgrade price stands on the button, and Exp is what buying
    // and upgrading grant as experience.
    if (type == EStatType::UpgradePrice || type == EStatType::Exp || !stat) continue;
    const auto statInfo = StatsBehaviour::Get(type);
    // A stat without a description is drawn as an integer.
    const EStatValueType valueType = statInfo ? statInfo->valueType : EStatValueType::Int;
    const auto prefab = std::find_if(drawerPrefabs.begin(), drawerPrefabs.end(), [&](const auto& p) {
      return p && p->valueType == valueType && p->statKind == StatKind::Simple;
    });
    // A missing template costs only this one row; the other stats are still drawn.
    if (prefab == drawerPrefabs.end()) {
      engine::Log::Error(fmt::format("Can't find stat drawer! ({0},{1})", engine::Enum::ToString(valueType),
                                     engine::Enum::ToString(StatKind::Simple)));
      continue;
    }
    StatDrawerBase& row = engine::Instantiate(**prefab, statsContainerT.get());
    row.gameObject().SetActive(true);
    row.Draw(business->level(), *stat, state == ETileState::Acquired, "");
    drawers.emplace_back(&row);
  }

  const bool tint = !data.interactable;
  if (state == ETileState::Neutral && neutralButtonBuy) {
    neutralButtonBuy->SetTextList(
        std::vector<std::string>{Term(&Texts::BuyLocalized, Texts::BuyKey),
                                 MFormat::CurrencyContainer(info->price, true, tint, false)});
    neutralButtonBuy->SetInteractable(data.interactable);
  } else if (state == ETileState::Acquired && acquiredButtonUpgrade) {
    // At the top level the button stays off even when the window is interactable, and an empty
    // string takes the place of the price.
    if (business->isMaxLevel()) {
      acquiredButtonUpgrade->SetInteractable(false);
      acquiredButtonUpgrade->SetTextList(std::vector<std::string>{Term(&Texts::MaxLocalized, Texts::MaxKey), std::string()});
    } else {
      acquiredButtonUpgrade->SetInteractable(data.interactable);
      const CurrencyContainer price = BagStat(info->GetStat(EStatType::UpgradePrice), business->level());
      acquiredButtonUpgrade->SetTextList(
          std::vector<std::string>{Term(&Texts::UpgradeLocalized, Texts::UpgradeKey),
                                   MFormat::CurrencyContainer(price, true, tint, false)});
    }
  }
}

void BusinessWindow::OnBuy() {
  MapTile_Business* business = data.business.get();
  if (!business) return;
  // The tile is passed as a reference of its own, so the purchase can be completed even if the
  // window has gone by the time the payment ends.
  engine::Task<> buy = BuyAsync(engine::Ref<BusinessWindow>(this), engine::Ref<MapTile_Business>(business));
  buy.Forget();
}

engine::Task<> BusinessWindow::BuyAsync(engine::Ref<BusinessWindow> self, engine::Ref<MapTile_Business> business) {
  const auto info = business->Info(true);
  if (!info) co_return;
  engine::Task<bool> spend = tile_windows::SpendCurrency(
      info->price, business->tileID, "Business BuyTitle", business->level(), "Map");
  const bool paid = co_await spend;
  if (!paid || !business) co_return;
  business->BuyTile(true, true);
  business->OnStopBy(false);
  // The price is negated because the log entry records a spend: 500 goes in as -500.
  ResourceLogger::Log(*business, "purchase", info->price * -1);
  // The level is read after BuyTile, so the experience matches the level the tile has once bought.
  const std::int32_t exp = IntStatValue(info->GetStat(EStatType::Exp), business->level());
  if (const auto experience = LocatedService<IPlayerExperienceController>()) experience->AddExperience(exp);
  ResourceLogger::Log(*business, "exp", exp);
  business->dontDraw = true;
  // Only hiding needs the window. By this point the tile, the logs and the experience are already
  // dealt with.
  if (self) self->Hide();
}

// Pays the price the button shows before the level rises, so a level is never raised unpaid.
void BusinessWindow::OnUpgrade() {
  MapTile_Business* business = data.business.get();
  if (!business) return;
  const auto info = business->Info(true);
  // The top level is checked here as well as in Draw, so the rule does not rest on the button
  // being disabled.
  if (!info || business->isMaxLevel()) return;
  const std::int32_t level = business->level();
  // The price belongs to the level being left and the experience to the level reached: going from
  // 3 to 4 costs the UpgradePrice value at 3 and grants the Exp value at 4.
  const CurrencyContainer price = BagStat(info->GetStat(EStatType::UpgradePrice), level);
  // When the player cannot pay, the method ends before anything on the tile has changed.
  if (!Economy::CanBuy(price)) {
    tile_windows::NotEnoughCurrency(price, "Upgrade business" + business->tileID);
    return;
  }
  auto purchase = std::make_shared<BuyItemInfo>();
  purchase->purchaseItemID = tile_windows::HeroTileId();
  purchase->MechanicName = EMechanicName::Map;
  purchase->MechanicDetail = EMechanicDetail::Business;
  purchase->ObjectLevel = level + 1;
  Economy::Buy(price, purchase, true);
  // The level is set before the tile and the window are drawn, since both drawings read it from
  // the tile.
  business->SetLevel(level + 1);
  business->Draw();
  if (const auto experience = LocatedService<IPlayerExperienceController>())
    experience->AddExperience(IntStatValue(info->GetStat(EStatType::Exp), level + 1));
  MSound::Play(std::string("business_upgrade"));
  PlayEvent_UpgradeTile upgraded;
  upgraded.tileID = business->tileID;
  upgraded.level = level + 1;
  MEvent::Trigger(upgraded);
  animateLevelUp = true;
  // Redrawing moves the button on to the next level's price, or to the maximum label if this was
  // the last step.
  Draw();
}
