/*
 * Fills the profile's statistics, achievements and premium tabs from located services. Each
 * service is checked before use, so a missing one leaves default values or an undrawn part.
 * Showing or hiding a tab only toggles its object; filling it is the job of Draw. The achievements
 * tab is the involved one: its draw may wait for the badge database, then rebuilds the cells, and
 * each cell fetches its own picture asynchronously.
 */
#include "hud/profile/ProfilePanels.h"

#include <fmt/format.h>

#include <algorithm>

#include "characters/DromakManager.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "core/ILocalization.h"
#include "core/MFormat.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/premium/IPremiumLocalizationProvider.h"
#include "goals/achievements/IAchievementsStorage.h"
#include "goals/achievements/ILiveAchievements.h"
#include "ui/MButton.h"
#include "ui/components/UINotification.h"
#include "ui/qa/QaId.h"
#include "worldmap/areas/IAreaCompletionBoard.h"
#include "worldmap/areas/IDistrictAreaLocalizationProvider.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace profile_panels {

// Without a localization service the key itself is returned, so a row still has a label.
std::string Term(const char* key) {
  const auto localization = LocatedService<ILocalization>();
  return localization ? localization->Get(key) : key;
}

void Row(const engine::Ref<KeyValueDrawerUI>& drawer, const char* key, const std::string& value) {
  if (drawer) drawer->Draw(Term(key), value);
}

// A term's "{0}" filled in; a text without the placeholder stays as it is.
std::string Fill(std::string format, const std::string& value) {
  const auto at = format.find("{0}");
  // Only the first "{0}" is replaced, all three characters of it: "Area {0}" with "Docks" gives
  // "Area Docks".
  if (at != std::string::npos) format.replace(at, 3, value);
  return format;
}

}  // namespace profile_panels

void ProfileStatisticsPanel::Draw() {
  const auto dromaks = LocatedService<IDromaksStorage>();
  const auto templates = LocatedService<IDromakTemplatesProvider>();
  const auto available = templates ? templates->FriendlyAvailableDromaks() : nullptr;
  // A missing storage or template list counts as 0, so 12 cards with no template list read "12/0",
  // and with neither service the row is "0/0".
  profile_panels::Row(
      _availableDromakDrawer, ProfileStatGangAvailableKey,
      fmt::format("{0}/{1}", dromaks ? dromaks->DromakCards().size() : 0, available ? available->size() : 0));
  DromakManager* manager = DromakManager::inst.get();
  profile_panels::Row(_gangPowerDrawer, ProfileStatGangPowerKey,
                      MFormat::SplitThousands(manager ? manager->GetMaxPlayerEDPS() : 0, true));

  const auto board = LocatedService<IAreaCompletionBoard>();
  // A missing board and a board that has no figures yet both end in default-made figures, so the
  // three rows below are drawn either way.
  const AreaBoardFigures figures = board ? board->Figures().value_or(AreaBoardFigures{}) : AreaBoardFigures{};
  profile_panels::Row(_tradeCountDrawer, ProfileStatTradeCountKey,
                      fmt::format("{0}/{1}", figures.acquiredTrade, figures.allTrade));
  profile_panels::Row(_businessCountDrawer, ProfileStatBusinessCountKey,
                      fmt::format("{0}/{1}", figures.acquiredBusiness, figures.allBusiness));
  profile_panels::Row(_roundIncomeDrawer, ProfileStatRoundIncomeKey,
                      MFormat::CurrencyWithIcon(figures.roundIncome, true, false, false));

  const auto texts = LocatedService<IDistrictAreaLocalizationProvider>();
  const auto districts = LocatedService<IDistrictsStorage>();
  // District 0 stands in when the district storage is missing; without the localization provider
  // the text is left as it was.
  if (_areaNameText && texts)
    _areaNameText->SetText(
        profile_panels::Fill(texts->AreaNameFormatLocalized(),
                             texts->GetAreaNameLocalized(districts ? districts->LastUnlockedDistrict() : 0)));
}

void ProfileStatisticsPanel::Show() {
  gameObject().SetActive(true);
}
void ProfileStatisticsPanel::Hide() {
  gameObject().SetActive(false);
}

void ProfileAchievementView::Awake() {
  // The handler tests this reference on each click, so a click that arrives after the view is gone
  // does nothing.
  engine::Ref<ProfileAchievementView> self(this);
  if (_button)
    _button->OnClickAdd([self] {
      if (self) self->OnClicked();
    });
}

void ProfileAchievementView::Draw(const ILiveAchievement& achievement,
                                  std::shared_ptr<const AchievementImagesDB> imagesDb) {
  const auto storage = LocatedService<IAchievementsStorage>();
  const EAchievementState state = storage ? storage->GetState(achievement.Info().Id) : EAchievementState::None;
  // Completed and Claimed both count as done for the tint, but only Completed shows the marker, so
  // a claimed achievement keeps its colour and loses the marker. The lock asks the achievement
  // itself, not the stored state. This flag must be set before SetImage starts, which reads it.
  _isCompleted = state == EAchievementState::Completed || state == EAchievementState::Claimed;
  if (_newAchievementPanel) _newAchievementPanel->SetActive(state == EAchievementState::Completed);
  if (_lockedPanel) _lockedPanel->SetActive(!achievement.IsCompleted());
  engine::Task<> setting = SetImage(engine::Ref<ProfileAchievementView>(this), achievement.Info().Image,
                                    std::move(imagesDb));
  setting.Forget();
}

// Static, with the view passed as a reference by value, because the coroutine can outlive the
// view: its parameters are kept in the coroutine's frame, and the reference is tested again after
// the wait.
engine::Task<> ProfileAchievementView::SetImage(engine::Ref<ProfileAchievementView> self, std::string image,
                                                std::shared_ptr<const AchievementImagesDB> imagesDb) {
  if (!self || !self->_achievementImage) co_return;
  self->_achievementImage->SetColor(self->_isCompleted ? self->_completedAchievmentIconColor
                                                       : self->_notCompletedAchievmentIconColor);
  // The tint is already applied by now, so without a database the cell still tells done from not
  // done.
  if (!imagesDb) co_return;
  engine::Task<std::shared_ptr<engine::Sprite>> lookup = imagesDb->GetBadge(std::move(image));
  std::shared_ptr<engine::Sprite> badge = co_await lookup;
  // A missing badge clears the picture rather than leaving another achievement's.
  if (self && self->_achievementImage) self->_achievementImage->SetSprite(std::move(badge));
}

void ProfileAchievementsPanel::Start() {
  // Kept in a member so that OnDestroy unsubscribes from the very instance subscribed to here.
  _storage = LocatedService<IAchievementsStorage>();
  if (!_storage) return;
  engine::Ref<ProfileAchievementsPanel> self(this);
  _storageChanges = _storage->OnChanged().Subscribe([self](const AchievementEntry&) {
    // A change that comes while the tab is hidden is not drawn; the cells catch up at the next
    // Draw.
    if (self && self->gameObject().activeInHierarchy()) self->Draw();
  });
}

void ProfileAchievementsPanel::OnDestroy() {
  if (_storage && _storageChanges) _storage->OnChanged().Unsubscribe(_storageChanges);
  _storage.reset();
  DisposeViews();
  if (!_imagesDb) return;
  // The panel's own share of the database is dropped before the asset is released. `_loadedDbRef`
  // is set together with `_imagesDb`, so this release answers exactly the load that was kept.
  _imagesDb.reset();
  const auto assets = LocatedService<IRemoteAssetsManager>();
  if (assets && _loadedDbRef) assets->ReleaseAsset(*_loadedDbRef);
  _loadedDbRef.reset();
}

void ProfileAchievementsPanel::Draw() {
  engine::Task<> drawing = DrawAsync();
  drawing.Forget();
}

engine::Task<> ProfileAchievementsPanel::DrawAsync() { return DrawAsync(engine::Ref<ProfileAchievementsPanel>(this)); }

// Without the scene's running achievements bound, the panel draws nothing.
engine::Task<> ProfileAchievementsPanel::DrawAsync(engine::Ref<ProfileAchievementsPanel> self) {
  if (!self || !LocatedService<ILiveAchievements>()) co_return;
  // Each draw that gets here takes a new number, even one served by the kept database. If draw 1
  // is still loading when draw 2 starts, the counter stands at 2; after its wait draw 1 finds 1
  // against 2, releases its load and leaves the drawing to draw 2.
  const std::int32_t epoch = ++self->_drawEpoch;
  if (self->_imagesDb) {
    self->DrawAchievements();
    co_return;
  }
  const auto assets = LocatedService<IRemoteAssetsManager>();
  std::shared_ptr<const AchievementImagesDB> loaded;
  if (assets) {
    // Copied because the panel may be gone after the wait, while the release still needs the
    // reference.
    const AssetReference reference = self->_achievementsImagesDb;
    engine::Task<std::shared_ptr<engine::Object>> loading =
        assets->LoadDataAsync(reference, false, &AchievementImagesDB::Read);
    const std::shared_ptr<engine::Object> asset = co_await loading;
    loaded = std::dynamic_pointer_cast<const AchievementImagesDB>(asset);
    if (!self || epoch != self->_drawEpoch) {
      // A newer draw or the panel's end overtook this load: it keeps nothing of it.
      if (asset) {
        if (const auto located = LocatedService<IRemoteAssetsManager>()) located->ReleaseAsset(reference);
      }
      co_return;
    }
    // An asset of another type is released at once and the cells are drawn without badges. Nothing
    // is kept in that case, so the next draw loads again.
    if (loaded) {
      self->_imagesDb = loaded;
      self->_loadedDbRef = reference;
    } else if (asset) {
      assets->ReleaseAsset(reference);
    }
  }
  self->DrawAchievements();
}

void ProfileAchievementsPanel::DisposeViews() {
  for (auto& view : _achievementViews)
    if (view) {
      // The panel's handler is removed before the cell is destroyed, so a discarded cell can't
      // call back into the panel.
      view->OnClicked.UnsubscribeAll(this);
      engine::Object::Destroy(&view->gameObject());
    }
  _achievementViews.clear();
}

void ProfileAchievementsPanel::DrawAchievements() {
  const auto live = LocatedService<ILiveAchievements>();
  if (!live) return;
  DisposeViews();
  const auto storage = LocatedService<IAchievementsStorage>();
  // Takes only achievements whose stored state is not None; without a storage the list stays empty
  // and the parent is hidden below.
  std::vector<std::shared_ptr<ILiveAchievement>> started;
  for (auto& achievement : live->Achievements())
    if (achievement && storage && storage->GetState(achievement->Info().Id) != EAchievementState::None)
      started.push_back(std::move(achievement));
  // The sort is stable: goal kinds 2, 1, 2 become 1, 2, 2, with the two of kind 2 still in the
  // order they came in.
  std::stable_sort(started.begin(), started.end(), [](const auto& a, const auto& b) {
    return static_cast<std::int32_t>(a->Info().Goal.type) < static_cast<std::int32_t>(b->Info().Goal.type);
  });
  if (_achievementsParent) _achievementsParent->gameObject().SetActive(!started.empty());
  if (!_achievementsParent || !_achievementViewPrefab.IsValid()) return;
  engine::Ref<ProfileAchievementsPanel> self(this);
  for (const auto& achievement : started) {
    engine::GameObject& item = engine::Instantiate(_achievementViewPrefab, &_achievementsParent->transform());
    auto* view = item.GetComponent<ProfileAchievementView>();
    // A prefab copy without the view component is of no use as a cell, so it is destroyed and not
    // recorded.
    if (!view) {
      engine::Object::Destroy(&item);
      continue;
    }
    view->Draw(*achievement, _imagesDb);
    // A cell by the achievement it shows.
    QA_TRACE(QaId::Tag(view->_button.get(), "profile_achievement_" + achievement->Info().Id));
    // Held weakly so that the cell's handler does not keep the achievement alive; a click after it
    // has gone is ignored.
    std::weak_ptr<ILiveAchievement> weak = achievement;
    view->OnClicked.Subscribe(this, [self, weak] {
      const auto shown = weak.lock();
      if (!self || !shown) return;
      // Both callbacks redraw the panel, and each tests it first because they can run after it is
      // gone.
      shown->ShowScreen([self] { if (self) self->Draw(); }, [self] { if (self) self->Draw(); });
    });
    _achievementViews.emplace_back(view);
  }
}

void ProfileAchievementsPanel::Show() {
  gameObject().SetActive(true);
}
void ProfileAchievementsPanel::Hide() {
  gameObject().SetActive(false);
}

void ProfilePremiumPanel::Draw() {
  const auto premium = LocatedService<IPremiumLocalizationProvider>();
  if (!premium) return;
  if (_nextPaymentText) _nextPaymentText->SetText(premium->GetNextPaymentStr());
  const std::vector<std::string> lines = premium->GetPremiumContetnt();
  // Stops at the shorter list: with 4 texts and 3 lines, the fourth text keeps what it showed
  // before.
  for (std::size_t i = 0; i < _premiumTexts.size() && i < lines.size(); ++i)
    if (_premiumTexts[i]) _premiumTexts[i]->SetText(lines[i]);
}

void ProfilePremiumPanel::Show() {
  gameObject().SetActive(true);
}
void ProfilePremiumPanel::Hide() {
  gameObject().SetActive(false);
}
