/*
 * Builds and drives the snapping list of characters from which the hero's portrait is chosen. An
 * opening takes a new generation number and starts an asynchronous build, which loads the skins
 * one by one, adds the owned entries, then the locked ones, and glides to the current avatar. A
 * snap of the scroll rect leads into the selection, which loads the large portrait, repaints
 * entries and decides whether the save button shows. Saving writes the chosen id to the hero
 * storage and redraws the HUD and the profile. The coroutines share the drawer list and the
 * index-to-id map, so after a wait they check their generation before touching either.
 */
#include "hud/avatar/AvatarScreen.h"

#include <string>
#include <utility>

#include "board/IHeroStorage.h"
#include "characters/DromakCard.h"
#include "characters/DromakCardDrawerData.h"
#include "characters/DromakInfoData.h"
#include "characters/DromakPortraitHelper.h"
#include "characters/DromakSO.h"
#include "characters/IDromakBundleAggregator.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "core/ServiceLocator.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "hud/GameUI.h"
#include "ui/MButton.h"
#include "ui/components/MScrollRect.h"
#include "ui/drawers/DrawerData.h"
#include "ui/drawers/MDrawer.h"
#include "ui/screens/IProfileScreenController.h"

namespace avatar_screen {

constexpr engine::Color kHidden{0, 0, 0, 0};

// The skin asset of a template's first skin; none without a template, a skin id or an aggregator.
engine::Task<DromakSORef> FirstSkin(std::shared_ptr<IDromakBundleAggregator> skins,
                                    std::shared_ptr<const DromakInfoData> info) {
  // The empty list is ruled out here because front() on it would be undefined.
  if (!skins || !info || info->DromakSkins.empty()) co_return nullptr;
  engine::Task<DromakSORef> load = skins->GetDromakSkin(info->DromakSkins.front());
  co_return co_await load;
}

std::shared_ptr<engine::Sprite> IconOf(const DromakSORef& skin) { return skin ? skin->Icon : nullptr; }

}  // namespace avatar_screen

void AvatarScreen::Awake() {
  // The code below tests these pointers before using them, so a missing service leaves out its
  // part of the screen instead of failing.
  _heroStorage = LocatedService<IHeroStorage>();
  _dromaksStorage = LocatedService<IDromaksStorage>();
  _dromakVisualProvider = LocatedService<IDromakVisualProvider>();
  _dromakTemplatesProvider = LocatedService<IDromakTemplatesProvider>();
  _dromakBundleAggregator = LocatedService<IDromakBundleAggregator>();
  UIScreen::Awake();
}

void AvatarScreen::OnDestroy() {
  // A token of zero stands for no subscription; clearing it afterwards makes a second call do
  // nothing.
  if (_heroStorage && _heroUpdated) _heroStorage->OnModelUpdated().Unsubscribe(_heroUpdated);
  _heroUpdated = 0;
}

void AvatarScreen::Init() {
  // The callbacks hold this handle and test it on each call, because the screen may be gone by the
  // time they run.
  const engine::Ref<AvatarScreen> self(this);
  if (_saveButton)
    _saveButton->OnClickSet([self] {
      if (self) self->Save();
    });
  if (_avatarScrollRect) {
    // A drag hides the save button until the next snap decides again.
    _avatarScrollRect->OnValueChanged.Subscribe([self] {
      if (self && self->_saveButton) self->_saveButton->gameObject().SetActive(false);
    });
    _avatarScrollRect->OnSnapped.Subscribe([self](std::int32_t index) {
      if (self) self->SelectEntry(index);
    });
    // The snap setting is remembered because a build switches the live flag off and needs this
    // value to return to.
    _snapEnabled = _avatarScrollRect->snap;
  }
  UIScreen::Init();
  // A replaced hero model (a cloud restore) rebuilds the open list.
  if (_heroStorage && !_heroUpdated)
    _heroUpdated = _heroStorage->OnModelUpdated().Subscribe([self] {
      // A closed screen needs no rebuild, since its next opening reads the storage afresh.
      if (self && self->rootIsActive()) self->OnShow();
    });
}

// Every opening starts a new generation over an empty list; the opening sound is left out.
void AvatarScreen::OnShow() {
  const std::int32_t generation = ++_drawGeneration;
  // The entry it refers to is destroyed just below, and a selection in the new list must not
  // repaint it.
  _previousDrawer = nullptr;
  // A build abandoned halfway may have left snapping off, so the setting is restored before the
  // next one starts.
  SetSnap(_snapEnabled);
  for (const engine::Ref<MDrawer>& drawer : _avatarDrawers)
    if (drawer) engine::Object::Destroy(&drawer->gameObject());
  _avatarDrawers.clear();
  _avatarDrawersDict.clear();
  engine::Task<> drawing = DrawAfterFrameAsync(engine::Ref<AvatarScreen>(this), generation);
  drawing.Forget();
}

void AvatarScreen::OnHide() {
  ++_drawGeneration;
  UIScreen::OnHide();
}

bool AvatarScreen::IsDrawOutdated(std::int32_t generation) const { return generation != _drawGeneration; }

engine::Task<> AvatarScreen::DrawAfterFrameAsync(engine::Ref<AvatarScreen> self, std::int32_t generation) {
  // The destroyed entries leave the container at the end of the frame.
  co_await engine::EndOfFrame();
  // The handle is tested before the generation is read through it, since the screen may have been
  // destroyed during the wait.
  if (!self || self->IsDrawOutdated(generation)) co_return;
  engine::Task<> drawing = Draw(self, generation);
  drawing.Forget();
}

// Works in stages: owned entries, a layout pass, a first selection, locked entries, another layout
// pass, then the glide to the current avatar. The index counts the entries made and is handed on,
// so the locked ones continue the numbering: after three owned cards they start at 3.
engine::Task<> AvatarScreen::Draw(engine::Ref<AvatarScreen> self, std::int32_t generation) {
  std::int32_t index = 0;
  std::int32_t currentIndex = 0;
  std::vector<DromakCard> writeBack;
  const auto hero = self->_heroStorage;
  const auto roster = self->_dromaksStorage;
  const std::int32_t avatar = hero ? hero->HeroAvatar() : -1;
  // The loop runs over its own list of cards, so a change in the storage during the loads can't
  // upset the iteration.
  const std::vector<DromakCard> cards = roster ? roster->DromakCards() : std::vector<DromakCard>{};
  for (const DromakCard& card : cards) {
    // With card ids 4, 7 and 9 and avatar 7 this becomes 1. When no card matches it stays 0, and
    // the list opens on its first entry.
    if (card.ID == avatar) currentIndex = index;
    const std::shared_ptr<const DromakInfoData> info = card.DromakInfo();
    engine::Task<DromakSORef> skinLoad = avatar_screen::FirstSkin(self->_dromakBundleAggregator, info);
    const DromakSORef skin = co_await skinLoad;
    // A close or reopen during the loads abandons the build before anything is written back.
    if (!self || self->IsDrawOutdated(generation)) co_return;
    MDrawer* drawer = self->CreateEntry();
    // CreateEntry returns null only without a prefab or a container, so no later entry could be
    // made either. The build ends before any new flag is written back and is not marked done.
    if (!drawer) co_return;
    // A card whose skin is missing still gets an entry with a null icon, so the indexes have no
    // gaps.
    self->FillOwned(*drawer, avatar_screen::IconOf(skin), card.ID, card.isNew);
    drawer->Draw();
    self->_avatarDrawers.emplace_back(drawer);
    // The key equals the drawer's place in the vector; the selection relies on this when it turns
    // an index into a drawer.
    self->_avatarDrawersDict[index] = card.ID;
    ++index;
    if (card.isNew) {
      DromakCard seen = card;
      seen.isNew = false;
      writeBack.push_back(std::move(seen));
    }
  }
  // The cleared flags are stored only after the whole loop, so a build abandoned during the loads
  // leaves every card new and the markers appear again at the next opening. The entries already
  // drawn keep their marker for now.
  if (roster)
    for (const DromakCard& card : writeBack) roster->AddOrReplaceCard(card);

  // Nothing is touched between the two waits, so one check after both is enough.
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  if (!self || self->IsDrawOutdated(generation)) co_return;
  self->RebuildLayout();
  co_await engine::NextFrame();
  if (!self || self->IsDrawOutdated(generation)) co_return;
  // No snap reports while the build places the list.
  self->SetSnap(false);
  // The portrait and the highlight appear before the locked skins have loaded. Without owned cards
  // the map is still empty and this returns without a change.
  engine::Task<> firstSelection = OnDromakCardSelected(self, currentIndex);
  co_await firstSelection;
  if (!self || self->IsDrawOutdated(generation)) co_return;
  engine::Task<> locked = DrawUnavailableAvatars(self, index, generation);
  co_await locked;
  if (!self || self->IsDrawOutdated(generation)) co_return;
  self->RebuildLayout();
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  co_await engine::NextFrame();
  if (!self || self->IsDrawOutdated(generation)) co_return;
  // Without owned cards index 0 may now be a locked entry. Only a list with no entries at all
  // skips the glide.
  if (self->_avatarDrawersDict.contains(currentIndex)) {
    engine::Task<> selection = OnDromakCardSelected(self, currentIndex);
    co_await selection;
    if (!self || self->IsDrawOutdated(generation)) co_return;
    if (self->_avatarScrollRect) self->_avatarScrollRect->SnapTo(currentIndex);
    co_await engine::Delay(SnapSettleMilliseconds);
    if (!self || self->IsDrawOutdated(generation)) co_return;
  }
  self->SetSnap(self->_snapEnabled);
  // Set last, so an abandoned build never counts as done.
  self->_drawDone = generation;
}

// Picks the characters first and loads their skins afterwards, so one gained during the loads
// stays drawn as locked until the list is rebuilt.
engine::Task<> AvatarScreen::DrawUnavailableAvatars(engine::Ref<AvatarScreen> self, std::int32_t index,
                                                    std::int32_t generation) {
  DromakTemplateList notOwned;
  if (const auto templates = self->_dromakTemplatesProvider) {
    const std::shared_ptr<const DromakTemplateList> friendly = templates->FriendlyAvailableDromaks();
    if (friendly)
      for (const auto& info : *friendly)
        if (info && !(self->_dromaksStorage && self->_dromaksStorage->HasDromakCard(info->dromakID)))
          notOwned.push_back(info);
  }
  for (const auto& info : notOwned) {
    engine::Task<DromakSORef> skinLoad = avatar_screen::FirstSkin(self->_dromakBundleAggregator, info);
    const DromakSORef skin = co_await skinLoad;
    if (!self || self->IsDrawOutdated(generation)) co_return;
    MDrawer* drawer = self->CreateEntry();
    if (!drawer) co_return;
    self->FillLocked(*drawer, avatar_screen::IconOf(skin));
    drawer->Draw();
    self->_avatarDrawers.emplace_back(drawer);
    self->_avatarDrawersDict[index] = info->dromakID;
    ++index;
  }
}

void AvatarScreen::SelectEntry(std::int32_t index) {
  engine::Task<> selection = OnDromakCardSelected(engine::Ref<AvatarScreen>(this), index);
  selection.Forget();
}

// Turns the index into a character id, loads that character's visuals and applies them only if the
// entry still stands for the same id. An index without an entry changes nothing.
engine::Task<> AvatarScreen::OnDromakCardSelected(engine::Ref<AvatarScreen> self, std::int32_t index) {
  const auto entry = self->_avatarDrawersDict.find(index);
  if (entry == self->_avatarDrawersDict.end()) co_return;
  const std::int32_t id = entry->second;
  const std::int32_t generation = self->_drawGeneration;
  IDromakVisualProvider::DromakVisualRef visual;
  DromakSORef skin;
  if (const auto visuals = self->_dromakVisualProvider) {
    engine::Task<IDromakVisualProvider::DromakVisualRef> visualLoad = visuals->GetConcreteDromakVisualData(id);
    visual = co_await visualLoad;
    // Only the handle is tested between the loads, because the second one uses nothing but local
    // values; the full check follows it.
    if (!self) co_return;
    engine::Task<DromakSORef> skinLoad = visuals->GetDromakVisualData(id);
    skin = co_await skinLoad;
  }
  if (!self || self->IsDrawOutdated(generation)) co_return;
  // The entry is looked up again because the map may have been changed during the loads, which
  // would leave the earlier iterator invalid or the index with another character.
  const auto still = self->_avatarDrawersDict.find(index);
  if (still == self->_avatarDrawersDict.end() || still->second != id) co_return;

  std::shared_ptr<engine::Sprite> portrait;
  if (visual && visual->CardDrawerData) portrait = visual->CardDrawerData->DromakSprite;
  if (self->_heroAvatar) {
    self->_heroAvatar->SetSprite(portrait);
    // The flip is also set when it is false, so a mirrored portrait doesn't leave the next one
    // mirrored.
    DromakPortraitHelper::SetPortraitFlip(self->_heroAvatar.get(), skin && skin->FlipPortraitX);
  }
  const std::int32_t avatar = self->_heroStorage ? self->_heroStorage->HeroAvatar() : -1;
  const bool owned = self->_dromaksStorage && self->_dromaksStorage->HasDromakCard(id);
  // With avatar 3, an owned entry of id 5 shows the button, while id 3 itself or a locked id 8
  // hides it.
  if (self->_saveButton) self->_saveButton->gameObject().SetActive(id != avatar && owned);
  // The entry selected before is repainted with the flags as they are now, so a marker goes once
  // its card is no longer new. The null icon leaves its sprite in place.
  if (self->_previousDrawer)
    self->FillOwned(*self->_previousDrawer, nullptr, self->_previousDromakId,
                    self->IsNewCard(self->_previousDromakId));
  // Only an owned entry is remembered and repainted, because FillOwned would paint the owned
  // colours over a locked one. While a locked entry is selected, the previous one stays the last
  // owned entry.
  if (owned && index < static_cast<std::int32_t>(self->_avatarDrawers.size()) && self->_avatarDrawers[index]) {
    self->_previousDrawer = self->_avatarDrawers[index];
    self->_previousDromakId = id;
    self->FillOwned(*self->_previousDrawer, portrait, id, self->IsNewCard(id));
  }
}

void AvatarScreen::Save() {
  // Hidden before the lookup, so the button is gone even when the index has no entry and the
  // method returns with the screen still open.
  if (_saveButton) _saveButton->gameObject().SetActive(false);
  const std::int32_t index = _avatarScrollRect ? _avatarScrollRect->GetSelectedIndex() : 0;
  const auto entry = _avatarDrawersDict.find(index);
  if (entry == _avatarDrawersDict.end()) return;
  if (_heroStorage) _heroStorage->SetHeroAvatar(entry->second);
  // The redraws follow the storage update, so that the HUD and the profile can pick up the new
  // avatar.
  if (GameUI* hud = GameUI::inst()) {
    hud->DrawAvatar();
    if (IProfileScreenController* profile = hud->Profile()) profile->Draw();
  }
  Show(false);
}

MDrawer* AvatarScreen::CreateEntry() {
  if (!_avatarDrawerPrefab || !_avatarDrawerContainerT) return nullptr;
  MDrawer& drawer = engine::Instantiate(*_avatarDrawerPrefab, _avatarDrawerContainerT.get());
  // The index is the count before the caller appends this drawer, so the fourth entry gets 3. A
  // drawer that is made but not appended would leave the next one with the same index.
  drawer.transform().SetSiblingIndex(static_cast<int>(_avatarDrawers.size()));
  return &drawer;
}

// The owned column: the icon lit, the background by whether the character is the avatar, and the lock
// layers as the marker of a card not yet seen. A null icon keeps the sprite shown.
void AvatarScreen::FillOwned(MDrawer& drawer, std::shared_ptr<engine::Sprite> icon, std::int32_t id,
                             bool isNew) const {
  const bool current = _heroStorage && _heroStorage->HeroAvatar() == id;
  // The current avatar never carries the marker, even when its card is new.
  const bool marker = isNew && !current;
  // The five values go by position into the prefab's image slots, so a change of order here needs
  // the same change in the template.
  drawer.Init({ImageData{std::move(icon), _availableAvatarColor},
               ImageData{nullptr, current ? _currentAvatarBackgroundColor : _availableAvatarBackgroundColor},
               ImageData{nullptr, marker ? _availableAvatarLockBackgroundColor : avatar_screen::kHidden},
               ImageData{nullptr, marker ? _availableAvatarLockBackColor : avatar_screen::kHidden},
               ImageData{nullptr, _availableAvatarLockIconColor}});
  // Drawn here because the selection repaints entries through this method alone; FillLocked leaves
  // the drawing to its caller.
  drawer.Draw();
}

void AvatarScreen::FillLocked(MDrawer& drawer, std::shared_ptr<engine::Sprite> icon) const {
  drawer.Init({ImageData{std::move(icon), _lockedAvatarColor}, ImageData{nullptr, _lockedAvatarBackgroundColor},
               ImageData{nullptr, _lockedAvatarLockBackgroundColor}, ImageData{nullptr, _lockedAvatarLockBackColor},
               ImageData{nullptr, _lockedAvatarLockIconColor}});
}

// A character without a card counts as not new.
bool AvatarScreen::IsNewCard(std::int32_t id) const {
  const DromakCard* card = _dromaksStorage ? _dromaksStorage->GetDromakCard(id) : nullptr;
  return card && card->isNew;
}

// Lays the entries out at once instead of at the next canvas update, as the glide needs their
// final places.
void AvatarScreen::RebuildLayout() {
  if (_avatarDrawerContainerT) engine::ui::CanvasUpdateRegistry::ForceRebuildLayoutImmediate(*_avatarDrawerContainerT);
}

void AvatarScreen::SetSnap(bool snap) {
  if (_avatarScrollRect) _avatarScrollRect->snap = snap;
}
