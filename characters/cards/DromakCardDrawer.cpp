/*
 * Puts one DromakCardDrawerData on a card's widgets. Draw keeps a copy of the data and of its
 * card, and the drawing helpers then read the kept _card, so it has to be set before they run. The
 * portrait arrives later, through a coroutine that Draw starts and does not wait for. Services are
 * looked up at each use, and a missing one gives a hidden mark or an unchanged picture instead of
 * an error. Ability drawers are kept between draws, so a draw also has to undo what the last one
 * left on them.
 */
#include "characters/cards/DromakCardDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/DromakPortraitHelper.h"
#include "characters/DromakRarityDetails.h"
#include "characters/DromakSO.h"
#include "characters/IDromakCardPortraitProvider.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/cards/DromakShardsCardView.h"
#include "characters/cards/UpgradableView.h"
#include "core/ComponentPool.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/components/HintTarget.h"
#include "ui/drawers/DrawerData.h"
#include "ui/drawers/MDrawer.h"

namespace {

// Hides the ability icon or its lock by colour, so the image itself stays enabled in the drawer.
constexpr engine::Color CardDrawerClear{0, 0, 0, 0};

engine::Color WithAlpha(engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

}  // namespace

struct DromakCardDrawer::AbilityPool {
  AbilityPool(MDrawer& tmpl, engine::Transform& parent)
      : pool(tmpl, parent, AbilityPoolPrewarm, AbilityPoolBatch) {}
  ComponentPool<MDrawer> pool;
};

DromakCardDrawer::DromakCardDrawer() = default;

// The members are listed by hand: a new widget or setting has to be added here too, or copies of
// the card come out with its default. The click and hint callbacks are not carried over, so each
// copy needs its own.
DromakCardDrawer::DromakCardDrawer(const DromakCardDrawer& other)
    : engine::Component(other),
      rootT(other.rootT),
      background(other.background),
      dromakImage(other.dromakImage),
      classHintTarget(other.classHintTarget),
      classIcon(other.classIcon),
      powerText(other.powerText),
      levelText(other.levelText),
      abilityDrawerContainerT(other.abilityDrawerContainerT),
      abilityDrawerPrefab(other.abilityDrawerPrefab),
      _placeHolderData(other._placeHolderData),
      experienceBar(other.experienceBar),
      mainButton(other.mainButton),
      _shardsView(other._shardsView),
      _canUpgradeSeedsIndicator(other._canUpgradeSeedsIndicator),
      _drawAllAbilities(other._drawAllAbilities),
      ratClassSprite(other.ratClassSprite),
      fighterClassSprite(other.fighterClassSprite),
      toughguyClassSprite(other.toughguyClassSprite),
      rangIcons(other.rangIcons),
      _notAvailableRangColor(other._notAvailableRangColor),
      _availableRangColor(other._availableRangColor),
      _mergeableGroup(other._mergeableGroup),
      _upgradeRangPanel(other._upgradeRangPanel) {}

// Defined here because the header only declares AbilityPool, and unique_ptr needs the complete
// type to delete it.
DromakCardDrawer::~DromakCardDrawer() = default;

// Without both the container and the template no pool is made. DrawAbilities then creates and
// destroys drawers one by one, if the two are set by that time.
void DromakCardDrawer::Awake() {
  if (abilityDrawerContainerT && abilityDrawerPrefab)
    _abilityPool = std::make_unique<AbilityPool>(*abilityDrawerPrefab, *abilityDrawerContainerT);
}

void DromakCardDrawer::SetCurrentAbilityHintRect(engine::RectTransform* rect) {
  _currentAbilityHintRect = rect;
}

void DromakCardDrawer::UpdateView() {
  if (_currentData) Draw(*_currentData);
}

void DromakCardDrawer::Draw(const DromakCardDrawerData& data) {
  // UpdateView passes the kept data itself, so the address test avoids assigning the record to
  // itself.
  if (!_currentData || &*_currentData != &data) _currentData = data;
  _card = data.DromakCard;
  _dromakId = std::to_string(_card.ID);
  if (mainButton) {
    // The tap can come after the card is gone, hence the Ref and its test. The colour is read from
    // _card at the time of the tap, so it belongs to the card drawn last.
    engine::Ref<DromakCardDrawer> self(this);
    mainButton->OnClickSet([self] {
      if (!self) return;
      if (self->background) self->background->SetColor(self->_card.GetRarityColor());
      self->RunClickAction();
    });
  }
  if (background) background->SetColor(_card.GetRarityColor());
  DrawDromakImageOnly(_card).Forget();
  if (powerText) powerText->SetText(std::to_string(_card.eDPS()));
  if (levelText) levelText->SetText(std::to_string(_card.level));
  if (experienceBar) {
    // Progress can come out as NaN, which would reach the bar as its fill amount; it is shown as
    // an empty bar.
    const float progress = _card.levelProgress();
    experienceBar->SetFillAmount(std::isnan(progress) ? 0.0f : progress);
  }
  DrawAbilities(data.coloredAbilities, data.hintsEnabled);
  if (_shardsView) _shardsView->Draw(data.RankProgress);
  DrawRank();
  // With showUpgradeable off the merge marks are not touched and keep the state they had.
  if (data.showUpgradeable) {
    const auto rarity = LocatedService<IDromakRarityDetailsProvider>();
    ShowMergeable(rarity && rarity->CanBeMerged(_card));
  }
  if (classHintTarget) classHintTarget->SetEnabled(data.hintsEnabled);
  DrawClassIcon();
  // The pressed tint starts from the colours just drawn.
  if (mainButton) mainButton->CacheAllGraphicsStartColor();
  DrawSeedsIndicator(data);
}

// Shows the mark when the next level can be paid for. At a price of 500, a balance of 500 shows it
// and 499 does not; a card at its top level never shows it. Data without RankProgress counts as
// unlocked. The mark is set on every path past the first test, so a locked card or a missing
// service hides it.
void DromakCardDrawer::DrawSeedsIndicator(const DromakCardDrawerData& data) {
  if (!_canUpgradeSeedsIndicator) return;
  const bool unlocked = !data.RankProgress || data.RankProgress->IsUnlocked;
  bool show = false;
  if (unlocked) {
    const auto rarity = LocatedService<IDromakRarityDetailsProvider>();
    const auto balances = LocatedService<IEconomyStorage>();
    if (rarity && balances) {
      // Only the part of the cost that GetLargestCurrency returns is compared with the balance.
      const Currency price = rarity->CalculateUpgradeCost(_card.level, _card.Rarity()).GetLargestCurrency();
      show = balances->GetCurrency(price.type).amount >= price.amount && !rarity->IsMaxLevel(_card);
    }
  }
  _canUpgradeSeedsIndicator->SetActive(show);
}

// The card is taken by value because the coroutine goes on after the caller has returned, when a
// reference could dangle. The Ref to the drawer is tested again after each wait, as the card may
// be destroyed during a load.
engine::Task<> DromakCardDrawer::DrawDromakImageOnly(DromakCard card) {
  const auto portraits = LocatedService<IDromakCardPortraitProvider>();
  if (!portraits) co_return;
  engine::Ref<DromakCardDrawer> self(this);
  try {
    engine::Task<std::shared_ptr<engine::Sprite>> portraitLoad = portraits->GetCardPortrait(card.ID);
    const std::shared_ptr<engine::Sprite> portrait = co_await portraitLoad;
    if (!self || !self->dromakImage) co_return;
    self->dromakImage->SetSprite(portrait);
    // A load that ends with no sprite switches the image off; a later one that succeeds switches
    // it on again.
    self->dromakImage->SetEnabled(portrait != nullptr);
    engine::Task<DromakSORef> skinLoad = portraits->GetCardSkin(card.ID);
    const DromakSORef skin = co_await skinLoad;
    if (!self || !self->dromakImage) co_return;
    DromakPortraitHelper::SetPortraitFlip(self->dromakImage.get(), skin && skin->FlipPortraitX);
  } catch (...) {
    // A failed load leaves the portrait as it is.
  }
}

// Both references are used untested; DrawAbilities has checked them before it calls this.
MDrawer* DromakCardDrawer::NewAbilityDrawer() {
  return &engine::Instantiate(*abilityDrawerPrefab, abilityDrawerContainerT.get());
}

// Works in three steps: collect the abilities that have a visual, bring the number of drawers to
// that count, then fill drawer i from entry i. Without character info the count is 0 and no
// ability is drawn.
void DromakCardDrawer::DrawAbilities(bool colored, bool hintsEnabled) {
  // A card without an ability row has nothing to draw them into.
  if (!abilityDrawerContainerT || !abilityDrawerPrefab) return;
  const auto info = _card.DromakInfo();
  const std::shared_ptr<VezaDB> db = VezaDB::inst();
  struct Found {
    EDromakAbilityType type;
    const AbilityVisual* visual;
  };
  std::vector<Found> found;
  if (info) {
    // A copy is sorted, so the shared info keeps its order. The stable sort leaves abilities of
    // equal level as they were listed: levels 5, 1, 5 become 1, first 5, second 5.
    std::vector<std::pair<EDromakAbilityType, std::int32_t>> ordered = info->abilities;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [type, level] : ordered) {
      const std::string name = engine::Enum::ToString(type);
      const AbilityVisual* visual = db ? db->GetAbilityVisual(name) : nullptr;
      // A skipped ability takes no drawer: of four abilities with one visual missing, three
      // drawers are filled and no gap is left in the row.
      if (!visual) {
        engine::Log::Error("DromakCardDrawer: No ability visual in VezaDB for ID: " + name + "!");
        continue;
      }
      found.push_back({type, visual});
    }
  }
  const auto count = static_cast<int>(found.size());
  if (_abilityPool) {
    _abilityPool->pool.RequireCount(count, _abilityDrawers);
  } else {
    // Surplus drawers go from the back, so the ones that stay keep their index. A reference whose
    // drawer is already gone is just dropped.
    while (static_cast<int>(_abilityDrawers.size()) > count) {
      if (_abilityDrawers.back()) engine::Object::Destroy(&_abilityDrawers.back()->gameObject());
      _abilityDrawers.pop_back();
    }
    while (static_cast<int>(_abilityDrawers.size()) < count) _abilityDrawers.emplace_back(NewAbilityDrawer());
  }
  const std::vector<EDromakAbilityType> available =
      info ? info->GetAvailableAbilities(_card.level) : std::vector<EDromakAbilityType>{};
  const engine::Color light = VezaDB::Color(VezaDB::LIGHT);
  const engine::Color rarityColor = _card.GetRarityColor();
  // Stops at the shorter of the two lengths, so a list with fewer drawers than abilities is not
  // read past its end.
  for (int i = 0; i < count && i < static_cast<int>(_abilityDrawers.size()); ++i) {
    MDrawer* drawer = _abilityDrawers[static_cast<std::size_t>(i)].get();
    if (!drawer) continue;
    const Found& ability = found[static_cast<std::size_t>(i)];
    const bool isAvailable =
        _drawAllAbilities || std::find(available.begin(), available.end(), ability.type) != available.end();
    // The order frame, icon, lock has to match the template's imageArray. An ability not yet
    // available gets a frame at 0.2 alpha, a clear icon and a visible lock; an available one gets
    // a full frame, its icon and a clear lock.
    ImageData frame;
    frame.color = isAvailable ? light : WithAlpha(light, 0.2f);
    ImageData icon;
    icon.sprite = ability.visual->sprite;
    icon.color = isAvailable ? (colored ? ability.visual->color : rarityColor) : CardDrawerClear;
    ImageData lock;
    lock.color = isAvailable ? CardDrawerClear : light;
    drawer->Init({frame, icon, lock});
    drawer->Draw();
    HintTarget* hint = drawer->gameObject().GetComponent<HintTarget>();
    // The callback has to be set before the draw, or no hint is wired. A drawer wired by an
    // earlier draw is unwired below when its ability no longer qualifies.
    if (isAvailable && hintsEnabled && _abilityHintCallback) {
      if (!hint) hint = &drawer->gameObject().AddComponent<HintTarget>();
      engine::Ref<DromakCardDrawer> self(this);
      engine::Ref<MDrawer> drawerRef(drawer);
      const EDromakAbilityType type = ability.type;
      hint->SetEnabled(true);
      hint->SetClickCallback([self, drawerRef, type] {
        if (!self || !drawerRef) return;
        // Set before the callback runs, so that the callback can read CurrentAbilityHintRect for
        // the tapped icon.
        self->_currentAbilityHintRect = drawerRef->rectTransform();
        if (self->_abilityHintCallback) self->_abilityHintCallback(type);
      });
    } else if (hint) {
      hint->SetClickCallback(nullptr);
      hint->SetEnabled(false);
    }
  }
}

// Resets each icon to hidden, shows as many as the rarity's MaxRank, then colours the reached
// ones. With five icons, MaxRank 4 and rank 2, icons 0 and 1 are lit, 2 and 3 are faint and 4
// stays hidden. A missing rarity service means 0, so none shows.
void DromakCardDrawer::DrawRank() {
  if (rangIcons.empty()) return;
  for (const engine::Ref<engine::ui::Image>& icon : rangIcons) {
    if (!icon) continue;
    icon->SetColor(_notAvailableRangColor);
    icon->gameObject().SetActive(false);
  }
  const auto rarity = LocatedService<IDromakRarityDetailsProvider>();
  const std::int32_t maxRank = rarity ? rarity->GetCardData(_card.Rarity()).MaxRank : 0;
  // With fewer icons than ranks the whole row stays hidden, since the reset above has already run;
  // a partial row would show a wrong maximum.
  if (static_cast<std::int32_t>(rangIcons.size()) < maxRank) {
    engine::Log::Info("Rank icons not setted for " + gameObject().name());
    return;
  }
  for (std::int32_t i = 0; i < maxRank; ++i) {
    engine::ui::Image* icon = rangIcons[static_cast<std::size_t>(i)].get();
    if (!icon) continue;
    icon->gameObject().SetActive(true);
    icon->SetColor(WithAlpha(icon->color(), 0.2f));
  }
  // The smaller of the two keeps a rank above the maximum from lighting hidden icons or reading
  // past the list.
  for (std::int32_t i = 0; i < std::min(_card.rank, maxRank); ++i)
    if (engine::ui::Image* icon = rangIcons[static_cast<std::size_t>(i)].get())
      icon->SetColor(_availableRangColor);
}

void DromakCardDrawer::ShowMergeable(bool canBeMerged) {
  if (_mergeableGroup) {
    if (canBeMerged)
      _mergeableGroup->Show();
    else
      _mergeableGroup->Hide();
  }
  if (_upgradeRangPanel) _upgradeRangPanel->SetActive(canBeMerged);
}

void DromakCardDrawer::DrawClassIcon() {
  if (!classIcon) return;
  const auto info = _card.DromakInfo();
  if (!info) return;
  std::shared_ptr<engine::Sprite> sprite;
  switch (info->dromakClass) {
    case EDromakClass::Toughguy:
      sprite = toughguyClassSprite;
      break;
    case EDromakClass::Fighter:
      sprite = fighterClassSprite;
      break;
    case EDromakClass::Rat:
      sprite = ratClassSprite;
      break;
    default:
      break;
  }
  // The icon drawn before stays in place when the class has no sprite.
  if (!sprite) {
    engine::Log::Warning("Class icon sprite not set for class: " + engine::Enum::ToString(info->dromakClass));
    return;
  }
  classIcon->SetSprite(sprite);
}
