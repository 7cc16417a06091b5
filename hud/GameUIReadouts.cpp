// The HUD's readouts: experience, energy, power, authority, the portrait, the goods strip and the dice,
// each redrawn when its source announces a change.
#include <fmt/format.h>

#include <cmath>
#include <string>

#include "board/GoodsManager.h"
#include "board/IHeroController.h"
#include "board/IHeroStorage.h"
#include "board/MapBehaviour.h"
#include "characters/DromakManager.h"
#include "characters/DromakPortraitHelper.h"
#include "characters/DromakSO.h"
#include "characters/IDromaksStorage.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IEnergyController.h"
#include "economy/currency/IGoodsController.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/shop/IPremiumService.h"
#include "core/ILocalization.h"
#include "player/IAuthorityController.h"
#include "player/IPlayerExperienceController.h"
#include "ui/ColorPresetBundle.h"
#include "ui/drawers/MDrawer.h"
#include "hud/GameUI.h"
#include "hud/TilePanelDrawer.h"
#include "hud/UIGoodsContainer.h"
#include "hud/drawers/DiceUI.h"

namespace game_ui_readouts {

// A goods drawer shrinks and springs back when its stock falls or stays.
constexpr float kGoodsPunch = 0.15f;
constexpr float kGoodsPunchSeconds = 0.25f;
constexpr int kGoodsPunchVibrato = 8;
constexpr float kRedrawAllDelaySeconds = 0.2f;

// A goods drawer's fill: the stock over the acquired kiosks' capacity. Without capacity there is nothing
// to divide by: full while goods are held, else empty.
float GoodsFill(std::int32_t count, std::int32_t capacity) {
  if (capacity == 0) return count > 0 ? 1.0f : 0.0f;
  // Both sides are cast first, as integer division would drop the fraction: 3 of 12 gives 0.25,
  // not 0. The result is not clamped, so 15 of 12 gives 1.25.
  return static_cast<float>(count) / static_cast<float>(capacity);
}

}  // namespace game_ui_readouts

float GameUI::ExpInfo::percent() const {
  // At the last level both thresholds are equal: the bar stands full.
  if (endExp == startExp) return 1.0f;
  // The share of the current level already earned, not of all experience: with thresholds 100 and
  // 300, 150 points give 50 / 200 = 0.25.
  return static_cast<float>(currentExp - startExp) / static_cast<float>(endExp - startExp);
}

// Gathers the numbers behind the level text and the bar: the experience from its controller, the
// level and its two thresholds from the hero controller.
GameUI::ExpInfo GameUI::GetExpInfo() const {
  ExpInfo info;
  if (_playerExperienceController) info.currentExp = _playerExperienceController->Experience();
  // Without a hero controller only the experience is filled in; the other fields keep the defaults
  // of ExpInfo.
  if (!_heroController) return info;
  const HeroLevelInfoData current = _heroController->GetCurrentHeroInfo();
  info.currentLevel = current.Level;
  info.startExp = current.ExpRequired;
  // Levels are looked up by index, so the last one is the count minus one. With 10 levels, level 8
  // takes its end from level 9, while level 9 has no successor and reuses its own start, which
  // makes percent() return 1.
  const std::int32_t level = _heroController->GetCurrentHeroLevel();
  info.endExp = level + 1 < _heroController->GetHeroLevelsCount() ? _heroController->GetHeroInfo(level + 1).ExpRequired
                                                                   : info.startExp;
  return info;
}

void GameUI::DrawExperience() {
  const ExpInfo info = GetExpInfo();
  if (levelText) levelText->SetText(std::to_string(info.currentLevel));
  if (expBarImage) expBarImage->SetFillAmount(info.percent());
  // The energy text shows a maximum taken from the hero's level info, so a level gained through
  // experience has to refresh it too.
  DrawEnergy();
}

void GameUI::DrawEnergy() {
  // The text needs both numbers, the energy held and the level's maximum, as in "35/50"; if either
  // source is missing it is left as it was.
  if (!energyText || !_energyController || !_heroController) return;
  energyText->SetText(fmt::format("{}/{}", _energyController->Energy(), _heroController->GetCurrentHeroInfo().MaxEnergy));
}

// The manager stands on the game root; before it exists there is no squad to measure.
std::int64_t GameUI::MaxPlayerEDPS() const {
  DromakManager* manager = DromakManager::inst.get();
  return manager ? manager->GetMaxPlayerEDPS() : 0;
}

void GameUI::DrawPower() {
  if (powerText) powerText->SetText(MFormat::SplitThousands(MaxPlayerEDPS(), true));
}

void GameUI::DrawAuthority() {
  if (authorityText && _authorityController)
    authorityText->SetText(std::to_string(_authorityController->Authority()) + " %");
}

// Starts the portrait's loading and returns without waiting for it. A hero character of -1 draws
// nothing. The coroutine gets a Ref instead of relying on `this`, so that it can tell when the HUD
// is gone.
void GameUI::DrawAvatar() {
  if (!_heroStorage || _heroStorage->HeroCharacter() == -1) return;
  engine::Task<> drawing = DrawAvatarAsync(engine::Ref<GameUI>(this));
  drawing.Forget();
}

// Works in two loads: the portrait's sprite is set as soon as it arrives, then the visual data
// decides the flip. The HUD may be destroyed during either wait, so `self` is tested after each
// one before it is used; a new wait needs the same test.
engine::Task<> GameUI::DrawAvatarAsync(engine::Ref<GameUI> self) {
  const auto provider = self->_dromakVisualProvider;
  if (!provider) co_return;
  // Read once, so that the sprite and the visual data belong to the same avatar even if the
  // storage changes between the two loads.
  const std::int32_t avatar = self->_heroStorage->HeroAvatar();
  try {
    engine::Task<IDromakVisualProvider::SpriteRef> portraitLoad =
        provider->GetConcreteDromakCardSprite(std::to_string(avatar));
    const IDromakVisualProvider::SpriteRef portrait = co_await portraitLoad;
    if (!self) co_return;
    if (self->profilePortrait) self->profilePortrait->SetSprite(portrait);
    engine::Task<DromakSORef> skinLoad = provider->GetDromakVisualData(avatar);
    const DromakSORef skin = co_await skinLoad;
    if (!self) co_return;
    // Without visual data the portrait is set unflipped.
    DromakPortraitHelper::SetPortraitFlip(self->profilePortrait.get(), skin && skin->FlipPortraitX);
    if (self->_premiumService && self->_premiumService->IsActive()) {
      if (self->profileButtonImage) self->profileButtonImage->SetSprite(self->premiumPortraitBackground);
      if (self->premiumFade) self->premiumFade->SetActive(true);
    }
  } catch (...) {
    // The portrait stays as it was drawn so far; nothing is retried.
  }
}

std::vector<MapGoods> GameUI::MapGoodsList() const { return GoodsManager::GetMapGoods(); }

std::int32_t GameUI::MapGoodsCount(const std::string& goodsID) const { return GoodsManager::GetMapGoodsCount(goodsID); }

std::int32_t GameUI::GoodsCapacity(std::string_view goodsID) const {
  const MapBehaviour* board = MapBehaviour::inst();
  // No board means a capacity of 0, which GoodsFill turns into a full bar while goods are held and
  // an empty one otherwise.
  return board ? board->GetTotalCapacity(goodsID) : 0;
}

// Writes one goods' icon, count and bar into a drawer that already exists. DrawGoods uses it for
// each new drawer, OnGoodsChangedEvent for a single one, so both give the same look.
void GameUI::DrawGoodsDrawer(MDrawer& drawer, const std::string& goodsID, std::int32_t count) {
  ImageData icon;
  // Without the database or the goods controller the icon has no sprite, but the count and the bar
  // are still set.
  if (const auto db = VezaDB::inst(); db && _goodsController) icon.sprite = db->GetGoodIconSprite(_goodsController->GetGood(goodsID).get());
  if (const auto colors = LocatedService<ColorPresetBundle>()) icon.color = colors->GetMainColor(EMainColors::OldPaper);
  drawer.Refresh({std::to_string(count), icon});
  drawer.SetProgressbarColor(VezaDB::Color(VezaDB::Fresh));
  const float fill = game_ui_readouts::GoodsFill(count, GoodsCapacity(goodsID));
  drawer.SetProgress(fill);
  // Draw is called only for a fill above zero: at 0 of 12 the drawer gets its count and bar, and
  // the method ends there.
  if (fill > 0) drawer.Draw();
}

// Rebuilds the whole strip: destroys the old drawers, then makes one for each entry of
// MapGoodsList in that list's order.
void GameUI::DrawGoods() {
  for (auto& [id, drawer] : goodsDrawers) {
    if (!drawer) continue;
    // Detached before it is destroyed, so that the container no longer holds the old drawer when
    // the new ones are added and Refresh runs.
    drawer->transform().SetParent(nullptr);
    engine::Object::Destroy(&drawer->gameObject());
  }
  // Cleared before the early return below, so the map keeps no entry for a destroyed drawer even
  // when nothing new can be built.
  goodsDrawers.clear();
  if (!goodsContainer || !goodsDrawerTemplate) return;
  for (const MapGoods& goods : MapGoodsList()) {
    MDrawer& drawer = engine::Instantiate(*goodsDrawerTemplate, &goodsContainer->transform());
    // Filed under its goods id, which is how OnGoodsChangedEvent finds the drawer to update.
    goodsDrawers[goods.goodsID] = &drawer;
    DrawGoodsDrawer(drawer, goods.goodsID, goods.count);
  }
  // Once, after the last drawer is in place, and not once per drawer.
  goodsContainer->Refresh();
}

// Updates just the drawer of the goods that changed. A goods without a drawer, or with a destroyed
// one, has the strip rebuilt instead, and then there is no punch.
void GameUI::OnGoodsChangedEvent(const std::string& goodsID, std::int32_t before, std::int32_t after) {
  const auto found = goodsDrawers.find(goodsID);
  if (found == goodsDrawers.end() || !found->second) {
    DrawGoods();
    return;
  }
  MDrawer& drawer = *found->second;
  // One goods' count, not the sorted list: a held buy-all changes goods once per kiosk.
  DrawGoodsDrawer(drawer, goodsID, MapGoodsCount(goodsID));
  // A rise gets no punch: 3 to 5 returns here, while 5 to 3 or 4 to 4 goes on. A drawer that is
  // not active in the scene is left unanimated.
  if (after > before || !drawer.gameObject().activeInHierarchy()) return;
  engine::Transform& root = drawer.rootT ? static_cast<engine::Transform&>(*drawer.rootT) : drawer.transform();
  // Stops a punch still running on the same transform, so that quick changes in a row do not have
  // two tweens working one scale.
  engine::tween::Kill(root);
  engine::tween::DOPunchScale(root, {game_ui_readouts::kGoodsPunch, game_ui_readouts::kGoodsPunch, game_ui_readouts::kGoodsPunch},
                              game_ui_readouts::kGoodsPunchSeconds, game_ui_readouts::kGoodsPunchVibrato, 1);
}

void GameUI::DrawDice(std::int32_t dieA, std::int32_t dieB, bool show) {
  if (diceUI) diceUI->Show(dieA, dieB, show);
}

// Brings the readouts and panels up to date in one go, without waiting for their events. It runs
// shortly after subscribing and again on each change of language.
void GameUI::RedrawAll() {
  DrawAvatar();
  DrawEnergy();
  DrawPower();
  DrawAuthority();
  DrawExperience();
  DrawGameEvents();
  DrawQuests();
  DrawArea();
  DrawGoods();
  UpdateStoreHudNotificationBadge();
  // The tile panel is redrawn only while it is up.
  if (tilePanelDrawer && tilePanelDrawer->IsShown()) tilePanelDrawer->Redraw();
}

// Ties each readout to the event of its source and starts the two routines. The handlers hold a
// bare `this`, so none may outlive the HUD: each one is recorded in one of the two collections
// that UnsubscribeReadouts empties, and a new handler must be as well. A missing service just
// leaves its readout without updates.
void GameUI::SubscribeReadouts() {
  // Makes a repeated call harmless: without it each change would be handled twice and a second
  // pair of routines would run.
  UnsubscribeReadouts();
  if (_playerExperienceController) {
    auto& changed = _playerExperienceController->OnExperienceChangedEvent();
    readoutSubscriptions_.emplace_back(changed, changed.Subscribe([this](std::int32_t, std::int32_t) { DrawExperience(); }));
  }
  if (_energyController) {
    auto& changed = _energyController->OnEnergyChangedEvent();
    readoutSubscriptions_.emplace_back(changed, changed.Subscribe([this](std::int32_t) { DrawEnergy(); }));
  }
  if (_heroStorage) {
    auto& updated = _heroStorage->OnModelUpdated();
    readoutSubscriptions_.emplace_back(updated, updated.Subscribe([this] { DrawAvatar(); }));
  }
  if (_authorityController)
    readoutDisposables_.Add(_authorityController->OnAuthorityChanged().Subscribe(
        [this](const std::pair<std::int32_t, std::int32_t>&) { DrawAuthority(); }));
  // Premium changes the energy's maximum and pace and the avatar's background.
  if (_premiumService)
    readoutDisposables_.Add(_premiumService->ActiveChanged().Subscribe([this](bool) {
      DrawEnergy();
      DrawAvatar();
    }));
  readoutSubscriptions_.emplace_back(
      GoodsManager::OnGoodsChanged,
      GoodsManager::OnGoodsChanged.Subscribe(
          [this](const std::string& id, std::int32_t before, std::int32_t after) { OnGoodsChangedEvent(id, before, after); }));
  // The squad's measure follows the roster: a card gained, lost or levelled changes the five strongest.
  if (const auto roster = LocatedService<IDromaksStorage>()) {
    const auto token = roster->OnDromakCardsChanged().Subscribe([this] { DrawPower(); });
    // The disposer holds its own copy of `roster`, so the object to unsubscribe from is still at
    // hand when the handle is disposed.
    readoutDisposables_.Add(
        engine::rx::CreateDisposable([roster, token] { roster->OnDromakCardsChanged().Unsubscribe(token); }));
  }
  if (_localization) {
    auto& changed = _localization->OnLanguageChange();
    // Texts in many places depend on the language, so everything is redrawn instead of single
    // readouts.
    readoutSubscriptions_.emplace_back(changed, changed.Subscribe([this] { RedrawAll(); }));
  }
  redrawLater_ = StartRoutine(RedrawAllLater());
  dailyTimer_ = StartRoutine(DailyTimerLoop());
}

// Undoes SubscribeReadouts: drops the handlers and stops both routines. It may run with nothing
// subscribed, as it does at the start of the first SubscribeReadouts, hence the IsRunning tests.
void GameUI::UnsubscribeReadouts() {
  readoutSubscriptions_.clear();
  readoutDisposables_.Clear();
  if (redrawLater_.IsRunning()) StopRoutine(redrawLater_);
  if (dailyTimer_.IsRunning()) StopRoutine(dailyTimer_);
}

// Runs once, 0.2 seconds of real time after subscribing, and gives the readouts their values
// without a change having to occur. Unsubscribing within that time cancels it.
engine::Routine GameUI::RedrawAllLater() {
  co_await engine::Delay(game_ui_readouts::kRedrawAllDelaySeconds, engine::TimeKind::Realtime);
  RedrawAll();
}
