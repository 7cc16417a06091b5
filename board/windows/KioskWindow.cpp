/*
 * Draws the kiosk window from the tile's current state and carries out its actions: buying,
 * fighting for the tile and upgrading a stat. Draw is the centre: it picks the group and stats
 * container for the state, then fills the texts, bars, rows and buttons. It runs on each show and
 * again after each upgrade, so it must be repeatable. Buying runs on as a task that can outlast
 * the window, while claim and reclaim both end in StartFight. An upgrade also sets animateLevelUp,
 * which OnHide turns into the tile's animation.
 */
#include "board/windows/KioskWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/Game.h"
#include "board/IBuildingsDataProvider.h"
#include "board/MapTile_Kiosk.h"
#include "board/stats/StatDrawers.h"
#include "board/stats/StatsBehaviour.h"
#include "board/windows/TileStats.h"
#include "core/MEvent.h"
#include "core/MFormat.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IGoodsController.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "fight/FightData.h"
#include "fight/IMobGenerationService.h"
#include "core/playevents/PlayEvent.h"
#include "core/ILocalization.h"
#include "platform/MSound.h"
#include "player/IPlayerExperienceController.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/ColorPresetBundle.h"
#include "ui/MButton.h"
#include "board/windows/BannerDrawer.h"
#include "board/windows/TileWindowServices.h"

namespace {

engine::RectTransform* Container(KioskWindow& window, ETileState state) {
  switch (state) {
    case ETileState::Acquired:
      return window.acquiredStatsContainerT.get();
    case ETileState::Captured:
      return window.capturedStatsContainerT.get();
    // Any state other than acquired or captured falls back to the neutral container.
    default:
      return window.neutralStatsContainerT.get();
  }
}

void SetActive(const engine::Ref<engine::RectTransform>& group, bool active) {
  if (group) group->gameObject().SetActive(active);
}

}  // namespace

void KioskWindow::Awake() {
  _goodsController = LocatedService<IGoodsController>();
  TileWindow::Awake();
}

// Reads the map DrawUpgradables last filled. Null covers a stat without a row, a row that is gone
// and a row without a button.
ObservedButton* KioskWindow::GetUpgradeButton(EStatType statType) const {
  const auto found = _drawerByStat.find(statType);
  if (found == _drawerByStat.end() || !found->second) return nullptr;
  return found->second->upgradeButton.get();
}

// Buy and claim are subscribed once here through their observed buttons, while the reclaim handler
// is set in Draw.
void KioskWindow::Init() {
  TileWindow::Init();
  if (neutralButtonBuy) neutralButtonBuy->RegisterAs("kiosk_button_buy");
  if (neutralButtonClaim) neutralButtonClaim->RegisterAs("kiosk_button_claim");
  if (capturedButtonReclaim) capturedButtonReclaim->RegisterAs("kiosk_button_reclaim");
  SetBackButtonId("kiosk_button_back");
  if (_buyObserved) _buyObserved->Clicked.Subscribe(this, &KioskWindow::OnBuy);
  if (_claimObserved) _claimObserved->Clicked.Subscribe(this, &KioskWindow::OnClaim);
}

void KioskWindow::OnShow() {
  // Cleared before anything else so that OnHide animates only for upgrades made during this
  // showing.
  animateLevelUp = false;
  Draw();
  TileWindow::OnShow();
}

void KioskWindow::OnHide() {
  MapTile_Kiosk* kiosk = data.kiosk.get();
  if (animateLevelUp && kiosk) {
    // Set before the base hide, and the animation starts only after it, so the tile is already
    // flagged while the window closes. The kiosk pointer is read at the top, so these steps don't
    // depend on what the base does with the data.
    kiosk->dontDraw = true;
    TileWindow::OnHide();
    kiosk->AnimateLevelUp(false);
    return;
  }
  TileWindow::OnHide();
}

void KioskWindow::Draw() {
  MapTile_Kiosk* kiosk = data.kiosk.get();
  if (!kiosk) return;
  const ETileState state = kiosk->GetTileState();
  const bool tester = Game::config && Game::config->IAmTester;
  if (_devIdDisplay) _devIdDisplay->SetText(tester ? "ID: " + kiosk->tileID : std::string());
  SetActive(neutralGroup, state == ETileState::Neutral);
  SetActive(acquiredGroup, state == ETileState::Acquired);
  SetActive(capturedGroup, state == ETileState::Captured);
  // Must be set before DrawStats, which uses it as the parent of its rows.
  statsContainerT = Container(*this, state);
  const auto info = kiosk->Info(true);
  // The banner's art may still be on its way; the drawer puts it up when it comes.
  if (bannerDrawer && info) bannerDrawer->Draw(info->bannerImageID, ETileType::Trade).Forget();
  if (infoDrawer) infoDrawer->Draw(*kiosk);
  // Everything below reads the info, so a kiosk without it keeps the texts, bars and rows of the
  // previous draw.
  if (!info) return;

  const auto localization = LocatedService<ILocalization>();
  // A good the controller doesn't know still gets a name, through the key built from its id.
  // Without localization the raw id is shown.
  const auto good = _goodsController ? _goodsController->GetGood(info->goods) : nullptr;
  const std::string goodsName =
      localization ? localization->Get(good ? good->localizedNameKey() : GoodInfo::LocalizedNameKey(info->goods))
                   : info->goods;
  for (auto& text : _goodTitleText)
    if (text) text->SetText(goodsName);
  const std::string kioskName = kiosk->kioskNameLocalized();
  for (auto& text : _kioskTitleText)
    if (text) text->SetText(kioskName);

  if (neutralButtonBuy && neutralButtonBuy->gameObject().activeSelf()) {
    if (!_colorPresetBundle) _colorPresetBundle = LocatedService<ColorPresetBundle>();
    // The currency with the largest share of the price decides both colour and icon. For anything
    // but USD or RUB the button keeps the colour it has.
    const EItemType largest = info->cost.GetLargestCurrency().type;
    if (_colorPresetBundle && largest == EItemType::USD)
      neutralButtonBuy->SetBackgroundColor(_colorPresetBundle->GetMainColor(EMainColors::OldDollar));
    else if (_colorPresetBundle && largest == EItemType::RUB)
      neutralButtonBuy->SetBackgroundColor(_colorPresetBundle->GetMainColor(EMainColors::Belomor));
    SetBuyCurrencyIcon(largest);
  }

  // The capacity counts as at least 1, so a capacity of 0 can't divide by zero. A stock of 30
  // against a capacity of 120 gives 0.25.
  const float fill =
      static_cast<float>(kiosk->GoodsCount()) / static_cast<float>(std::max(kiosk->GetCapacity(), 1));
  for (auto& bar : _goodsProgressbarImages)
    if (bar) bar->SetFillAmount(fill);

  DrawStats(*kiosk, state == ETileState::Acquired);

  const bool tint = !data.interactable;
  switch (state) {
    case ETileState::Acquired:
      DrawUpgradables(*kiosk);
      break;
    case ETileState::Captured:
      if (capturedButtonReclaim) {
        capturedButtonReclaim->SetInteractable(data.interactable);
        const auto gang = kiosk->GetMobData();
        capturedButtonReclaim->SetText(MFormat::Power(gang ? gang->eDPS() : 0, tint, true));
        capturedButtonReclaim->OnClickSet([self = engine::Ref<KioskWindow>(this)] {
          if (self) self->OnReclaim();
        });
      }
      break;
    case ETileState::Neutral: {
      if (neutralButtonClaim) neutralButtonClaim->SetInteractable(data.interactable);
      if (neutralButtonBuy) {
        neutralButtonBuy->SetInteractable(data.interactable);
        neutralButtonBuy->SetText(MFormat::CurrencyContainer(info->cost, true, tint, false));
      }
      // A neutral kiosk without a real gang gets one generated here. It is stored on the kiosk
      // because StartFight reads the gang from there, so the power on the button belongs to the
      // gang that is fought.
      auto gang = kiosk->GetMobData();
      if (!gang || gang->type == EFightType::None) {
        if (const auto mobs = LocatedService<IMobGenerationService>()) {
          gang = mobs->GenerateForClaim(info->GangPresetIds, kiosk->tileID);
          kiosk->SetMobData(gang);
        }
      }
      if (neutralButtonClaim) neutralButtonClaim->SetText(MFormat::Power(gang ? gang->eDPS() : 0, tint, true));
      break;
    }
    default:
      break;
  }
}

// Rows are cached by stat and container together, so one stat can have a separate row in each of
// the three containers. A row is created on its first draw, then reused and only hidden when its
// stat is absent.
void KioskWindow::DrawStats(MapTile_Kiosk& kiosk, bool acquired) {
  const auto info = kiosk.Info(false);
  engine::RectTransform* parent = statsContainerT.get();
  _currentStatTypes.clear();
  for (const auto& [type, stat] : info->stats) {
    // Exp and UpgradePrice get no row. Exp is the experience granted on buying and upgrading.
    if (type == EStatType::Exp || type == EStatType::UpgradePrice || !stat) continue;
    _currentStatTypes.insert(type);
    // On first use this inserts an empty entry, which is either filled with a new row below or
    // erased again.
    auto& row = _statDrawers[{type, parent}];
    if (!row) {
      const auto statInfo = StatsBehaviour::Get(type);
      // A stat without a description is treated as an Int when its prefab is chosen.
      const EStatValueType valueType = statInfo ? statInfo->valueType : EStatValueType::Int;
      const auto prefab = std::find_if(drawerPrefabs.begin(), drawerPrefabs.end(), [&](const auto& p) {
        return p && p->valueType == valueType && p->statKind == StatKind::Simple;
      });
      if (prefab == drawerPrefabs.end()) {
        engine::Log::Error(fmt::format("Can't find stat drawer! ({0}, {1})", engine::Enum::ToString(valueType),
                                       engine::Enum::ToString(StatKind::Simple)));
        // The reference row points into this entry and is dead after the erase, so the loop must
        // move on at once. The next draw tries again and logs again.
        _statDrawers.erase({type, parent});
        continue;
      }
      row = &engine::Instantiate(**prefab, parent);
    }
    row->gameObject().SetActive(true);
    row->Draw(kiosk.level(), *stat, acquired, "");
  }
  // Touches only the rows of the container in use. Those of other states stay as they are, since
  // their group is hidden.
  for (auto& [key, row] : _statDrawers)
    if (key.second == parent && row && !_currentStatTypes.contains(key.first)) row->gameObject().SetActive(false);
}

// Hands the prepared rows out in the order of the upgradable stats. With two rows and three stats
// the third gets none, and GetUpgradeButton returns null for it. An empty slot still uses up its
// stat.
void KioskWindow::DrawUpgradables(MapTile_Kiosk& kiosk) {
  const auto info = kiosk.Info(false);
  _drawerByStat.clear();
  std::size_t i = 0;
  for (const auto& [type, stat] : info->upgradableStats) {
    if (i >= _statDrawerUpgradables.size()) break;
    StatDrawerUpgradable_Int* row = _statDrawerUpgradables[i++].get();
    if (!row || !stat) continue;
    _drawerByStat[type] = row;
    row->interactable = data.interactable;
    const auto steps = kiosk.UpgradableStatValues();
    const auto found = steps.find(type);
    // A stat with no stored step starts at 1, and that value is written back so the kiosk and the
    // row agree.
    const std::int32_t step = found == steps.end() ? 1 : found->second;
    kiosk.SetUpgradableStatValue(type, step);
    // Copied in by name: clang 14 cannot capture a structured binding.
    row->OnUpgrade = [self = engine::Ref<KioskWindow>(this), statType = type](std::int32_t next) {
      if (self) self->OnStatUpgraded(statType, next);
    };
    row->Draw(step, *stat, true, "kiosk_button_" + engine::Enum::ToLowerString(type));
  }
}

// Finds the icon by its child name on first use and remembers its sprite as the ruble icon. That
// must happen before the first SetSprite, or the dollar icon could be kept in its place. A failed
// search leaves the flag unset, so the next draw tries again. Every type but USD shows the ruble
// icon.
void KioskWindow::SetBuyCurrencyIcon(EItemType type) {
  if (!buyIconFound_) {
    if (!neutralButtonBuy) return;
    engine::Transform* child = neutralButtonBuy->transform().Find(BuyCurrencyIconName);
    auto* image = child ? child->gameObject().GetComponent<engine::ui::Image>() : nullptr;
    if (!image) return;
    _buyCurrencyIcon = image;
    _rubBuyIcon = image->sprite();
    buyIconFound_ = true;
  }
  const auto& sprite = type == EItemType::USD ? _usdBuyIcon : _rubBuyIcon;
  if (sprite && _buyCurrencyIcon) _buyCurrencyIcon->SetSprite(sprite);
}

void KioskWindow::OnBuy() {
  MapTile_Kiosk* kiosk = data.kiosk.get();
  if (!kiosk) return;
  engine::Task<> buy = BuyAsync(engine::Ref<KioskWindow>(this), engine::Ref<MapTile_Kiosk>(kiosk));
  buy.Forget();
}

// Static, with both Refs taken by value, so the task holds its own handles while the payment is
// pending and doesn't rely on the window being alive.
engine::Task<> KioskWindow::BuyAsync(engine::Ref<KioskWindow> self, engine::Ref<MapTile_Kiosk> kiosk) {
  const auto info = kiosk->Info(true);
  if (!info) co_return;
  engine::Task<bool> spend = tile_windows::SpendCurrency(info->cost, info->ID, "Kiosk BuyTile",
                                                                         kiosk->level(), "Map");
  const bool paid = co_await spend;
  // The kiosk is tested again because it may have been destroyed during the wait. Nothing changes
  // on the tile unless the payment went through.
  if (!paid || !kiosk) co_return;
  kiosk->BuyTile(true, true);
  kiosk->OnStopBy(false);
  if (const auto experience = LocatedService<IPlayerExperienceController>())
    experience->AddExperience(IntStatValue(info->GetStat(EStatType::Exp), kiosk->level()));
  // The window may be gone by now, yet the purchase above is complete without it.
  if (self) self->Hide();
}

void KioskWindow::OnClaim() { StartFight(false); }

void KioskWindow::OnReclaim() { StartFight(true); }

// Shared by claim and reclaim, which differ only in the mechanic name. The window hides before the
// fight is entered, and a kiosk without a gang leaves the fight's mob data at its default.
void KioskWindow::StartFight(bool reclaim) {
  MapTile_Kiosk* kiosk = data.kiosk.get();
  if (!kiosk) return;
  tile_windows::WithoutBoardStateEvent([this, kiosk, reclaim] {
    Hide();
    FightData fight;
    if (auto gang = kiosk->GetMobData()) fight.mobData = *gang;
    fight.MechanicName = reclaim ? EMechanicName::Recapture : EMechanicName::Capture;
    fight.tilePosition = kiosk->position;
    if (Game* game = Game::inst.get()) game->EnterFight(true, fight);
  });
}

void KioskWindow::OnStatUpgraded(EStatType type, std::int32_t step) {
  MapTile_Kiosk* kiosk = data.kiosk.get();
  if (!kiosk) return;
  // Stored first, because the experience, the events and the redraw below all read the kiosk after
  // the change.
  kiosk->SetUpgradableStatValue(type, step);
  if (upgradeSoundRef) MSound::Play(upgradeSoundRef);
  const auto info = kiosk->Info(false);
  if (const auto experience = LocatedService<IPlayerExperienceController>(); experience && info)
    experience->AddExperience(IntStatValue(info->GetStat(EStatType::Exp), kiosk->level()));
  // Two events go out, the tile's first. Its level is the level of the whole kiosk, while the
  // level in the stat's event is the new step of that one stat.
  PlayEvent_UpgradeTile tile;
  tile.tileID = kiosk->tileID;
  tile.level = kiosk->level();
  MEvent::Trigger(tile);
  PlayEvent_UpgradeStat stat;
  stat.statType = type;
  stat.tileID = kiosk->tileID;
  stat.level = step;
  MEvent::Trigger(stat);
  // Only noted here: the tile's animation waits until OnHide, so several upgrades in one showing
  // lead to a single animation.
  animateLevelUp = true;
  Draw();
}
