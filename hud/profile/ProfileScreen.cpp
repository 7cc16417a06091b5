/*
 * Runs the profile screen: it draws the hero's name, portrait and premium state, stores an edited
 * name and switches between three tabs. Awake fetches the services; Start and Init attach the
 * button, field and storage callbacks that drive the rest. Opening the screen and a hero model
 * update both lead to Draw, which starts DrawAsync without waiting for it. The name last put in
 * the field is kept in _characterStartName, so the end of an edit can tell a change from an
 * untouched field. The achievements and premium tabs pass a load or a check before SwitchTab runs,
 * while statistics opens at once.
 */
#include "hud/profile/ProfileScreen.h"

#include <utility>

#include "board/IHeroStorage.h"
#include "characters/DromakInfoData.h"
#include "characters/DromakPortraitHelper.h"
#include "characters/DromakSO.h"
#include "characters/IDromaksStorage.h"
#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/premium/IPremiumLocalizationProvider.h"
#include "features/shop/IPremiumPackController.h"
#include "features/shop/IPremiumService.h"
#include "hud/GameUI.h"
#include "hud/profile/ProfilePanels.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/QuickMessageScreenArgs.h"
#include "ui/screens/IAvatarScreenController.h"

namespace profile_screen {

// At most `count` characters of `text`, whole characters only.
std::string LeftCharacters(const std::string& text, std::size_t count) {
  // pos counts bytes and n counts characters. With a two-byte letter followed by "ab" and a count
  // of 2, pos goes 0, 2, 3 and the first three bytes are returned.
  std::size_t pos = 0;
  for (std::size_t n = 0; pos < text.size() && n < count; ++n) engine::text::DecodeUtf8(text, pos);
  return text.substr(0, pos);
}

}  // namespace profile_screen

// Filters each keystroke in the name field, so typed text has the same case as the upper-cased
// name that DrawAsync shows and OnNameEndEdit compares with.
char32_t ProfileScreen::SetToUpper(char32_t typed) {
  return engine::text::ToUpper(typed, engine::CultureInfo::Current());
}

// Any of these services may come back null; each use below checks for that, and the part that
// needs the service is then skipped or falls back.
void ProfileScreen::Awake() {
  _premiumPackController = LocatedService<IPremiumPackController>();
  _premiumService = LocatedService<IPremiumService>();
  _premiumLocalizationProvider = LocatedService<IPremiumLocalizationProvider>();
  _demandLoader = LocatedService<IDemandLoader>();
  _heroStorage = LocatedService<IHeroStorage>();
  _dromaksStorage = LocatedService<IDromaksStorage>();
  _dromakVisualProvider = LocatedService<IDromakVisualProvider>();
  _remoteAssetsManager = LocatedService<IRemoteAssetsManager>();
  UIScreen::Awake();
}

// The callbacks hold an engine reference and test it before use, because a button or storage may
// still call after the screen is gone.
void ProfileScreen::Start() {
  const engine::Ref<ProfileScreen> self(this);
  if (_openStatisticButton)
    _openStatisticButton->OnClickSet([self] {
      if (self) self->SwitchTab(EProfileTab::Statistics);
    });
  if (_openAchievementsButton)
    _openAchievementsButton->OnClickSet([self] {
      if (self) self->OnAchievementsTab();
    });
  if (_openPremiumButton)
    _openPremiumButton->OnClickSet([self] {
      if (self) self->OnPremiumTab();
    });
  // A replaced hero model redraws even while the screen is closed.
  if (_heroStorage)
    _heroUpdated = _heroStorage->OnModelUpdated().Subscribe([self] {
      if (self) self->Draw();
    });
  // A card change touches nothing but the new-avatar marker, so it doesn't reload the portrait.
  if (_dromaksStorage)
    _cardsChanged = _dromaksStorage->OnDromakCardsChanged().Subscribe([self] {
      if (self) self->UpdateNewAvatarNotificationIndicator();
    });
}

// The storages are shared and can outlive the screen, so both subscriptions made in Start are
// ended here by their tokens.
void ProfileScreen::OnDestroy() {
  if (_heroStorage) _heroStorage->OnModelUpdated().Unsubscribe(_heroUpdated);
  if (_dromaksStorage) _dromaksStorage->OnDromakCardsChanged().Unsubscribe(_cardsChanged);
}

void ProfileScreen::Init() {
  if (_nameInputField) {
    _nameInputField->onValidateInput = [](const std::string&, int, char32_t typed) {
      return SetToUpper(typed);
    };
    const engine::Ref<ProfileScreen> self(this);
    _nameInputField->onEndEdit.AddListener([self](const std::string& text) {
      if (self) self->OnNameEndEdit(text);
    });
  }
  if (_profileImageButton)
    _profileImageButton->OnClickSet([] {
      // The avatar screen opens over the profile through the HUD, not awaited.
      GameUI* hud = GameUI::inst();
      // Without a HUD or an avatar controller the tap does nothing.
      if (IAvatarScreenController* avatar = hud ? hud->Avatar() : nullptr) {
        engine::Task<> opening = avatar->ShowAsync();
        opening.Forget();
      }
    });
  UIScreen::Init();
}

// Every opening redraws; the opening sound is left out.
void ProfileScreen::OnShow() {
  Draw();
}

void ProfileScreen::Draw() {
  engine::Task<> drawing = DrawAsync(engine::Ref<ProfileScreen>(this));
  drawing.Forget();
}

// Static, with the reference passed by value: the coroutine keeps its own copy and can test after
// each await whether the screen still exists. Everything before the first await runs at once
// inside Draw, so name, marker and premium state don't wait for the portrait.
engine::Task<> ProfileScreen::DrawAsync(engine::Ref<ProfileScreen> self) {
  self->UpdateNewAvatarNotificationIndicator();
  const auto hero = self->_heroStorage;
  if (self->_nameInputField && hero) {
    // A hero without a custom name gets the localized default, looked up anew on each draw so that
    // it follows the language.
    const std::string name = hero->IsCustomName() ? hero->HeroName() : DromakInfoData::LocalizedName(-1);
    self->_nameInputField->SetTextWithoutNotify(engine::text::ToUpper(name, engine::CultureInfo::Current()));
    // Read back from the field rather than taken from the string, so the later comparison uses
    // exactly what the field holds.
    self->_characterStartName = self->_nameInputField->text();
  }
  self->DrawPremium();
  if (const auto visuals = self->_dromakVisualProvider; visuals && hero) {
    // Read once, so the sprite and the flip below belong to the same avatar even if the hero
    // changes between the two awaits.
    const std::int32_t avatar = hero->HeroAvatar();
    engine::Task<IDromakVisualProvider::SpriteRef> portraitLoad =
        visuals->GetConcreteDromakCardSprite(std::to_string(avatar));
    const IDromakVisualProvider::SpriteRef portrait = co_await portraitLoad;
    if (!self) co_return;
    if (self->_profileImage) self->_profileImage->SetSprite(portrait);
    engine::Task<DromakSORef> skinLoad = visuals->GetDromakVisualData(avatar);
    const DromakSORef skin = co_await skinLoad;
    if (!self) co_return;
    // Missing visual data counts as not flipped; this also clears a flip left by the previous
    // avatar.
    DromakPortraitHelper::SetPortraitFlip(self->_profileImage.get(), skin && skin->FlipPortraitX);
  }
  if (self->_profileStatisticsPanel) self->_profileStatisticsPanel->Draw();
  // The badges are drawn here only if their content group is already loaded. Otherwise
  // OnAchievementsTab loads it when the player asks for the tab.
  if (self->_profileAchievementsPanel && self->_remoteAssetsManager &&
      self->_remoteAssetsManager->IsGroupLoaded({AchievementLabel}))
    self->_profileAchievementsPanel->Draw();
}

// Needs no await, so premium state can be refreshed on its own without fetching the portrait
// again.
void ProfileScreen::DrawPremium() {
  if (_nextSubscriptionDate && _premiumLocalizationProvider)
    _nextSubscriptionDate->SetText(_premiumLocalizationProvider->GetPremiumEndDate());
  // A missing premium service counts as no premium and gives the plain background.
  const bool premium = _premiumService && _premiumService->IsActive();
  if (_profileBackground) _profileBackground->SetColor(premium ? _backgroundPremiumColor : _backgroundColor);
  if (_profilePremiumPanel) _profilePremiumPanel->Draw();
}

void ProfileScreen::UpdateNewAvatarNotificationIndicator() {
  if (!_newAvatarNotificationIndicator) return;
  // Stays false without a storage or without cards, which turns the marker off.
  bool anyNew = false;
  if (_dromaksStorage)
    for (const DromakCard& card : _dromaksStorage->DromakCards()) anyNew = anyNew || card.isNew;
  _newAvatarNotificationIndicator->SetActive(anyNew);
}

// Only a changed name is stored, trimmed and cut to MaxNameLength: an unchanged one would freeze the
// shown (localized) name against a later language switch.
void ProfileScreen::OnNameEndEdit(const std::string& text) {
  if (!_nameInputField) return;
  const std::string name = profile_screen::LeftCharacters(engine::text::Trim(text), MaxNameLength);
  // Input of blanks alone trims to empty and is dropped like an unchanged name. A hero stored as
  // "Bob" is shown as "BOB", so leaving "BOB" in the field stores nothing.
  if (name.empty() || name == _characterStartName) {
    _nameInputField->SetTextWithoutNotify(_characterStartName);
    return;
  }
  _nameInputField->SetTextWithoutNotify(name);
  // The new name becomes the base for the next edit, so ending a second edit without a change
  // doesn't store it again.
  _characterStartName = name;
  if (!_heroStorage) return;
  _heroStorage->SetHeroName(name);
  // Without this flag DrawAsync would go on showing the localized default instead of the stored
  // name.
  _heroStorage->SetCustomName(true);
}

// Sets visibility and colours but draws no panel content. Null entries are skipped one by one, so
// a layout without some panel, button or label still works.
void ProfileScreen::SwitchTab(EProfileTab tab) {
  _tab = tab;
  const struct {
    EProfileTab tab;
    engine::Component* panel;
    MButton_Click* button;
    engine::ui::Text* label;
  } tabs[] = {
      {EProfileTab::Statistics, _profileStatisticsPanel.get(), _openStatisticButton.get(),
       _statisticsText.get()},
      {EProfileTab::Achievements, _profileAchievementsPanel.get(), _openAchievementsButton.get(),
       _achievementsText.get()},
      {EProfileTab::Premium, _profilePremiumPanel.get(), _openPremiumButton.get(), _premiumText.get()},
  };
  // Each tab value appears once in the table, so one pass turns on the chosen panel and turns off
  // the other two.
  for (const auto& t : tabs) {
    const bool active = t.tab == tab;
    if (t.panel) t.panel->gameObject().SetActive(active);
    if (t.button && t.button->buttonFaceImage)
      t.button->buttonFaceImage->SetColor(active ? _activePanelButtonColor : _inactivePanelButtonColor);
    if (t.label) t.label->SetColor(active ? _activePanelTextColor : _inactivePanelTextColor);
  }
}

// The tab doesn't change on the tap itself: ShowAchievements runs as the loader's callback, once
// the labelled content is ready.
void ProfileScreen::OnAchievementsTab() {
  if (!_demandLoader) return;
  const engine::Ref<ProfileScreen> self(this);
  engine::Task<> loading = _demandLoader->EnsureReadyAndOpenAsync({AchievementLabel}, {}, [self] {
    if (self) self->ShowAchievements();
  });
  loading.Forget();
}

void ProfileScreen::ShowAchievements() {
  // The player may have closed the profile during the load; the tab then stays as it was.
  if (!rootIsActive()) return;
  SwitchTab(EProfileTab::Achievements);
  if (_profileAchievementsPanel) {
    // Drawn again here because DrawAsync skips this panel while its content isn't loaded.
    engine::Task<> drawing = _profileAchievementsPanel->DrawAsync();
    drawing.Forget();
  }
}

// Has three outcomes: a short message if the pack's conditions aren't met, the pack offer if they
// are but premium isn't active, and the tab itself if it is.
void ProfileScreen::OnPremiumTab() {
  if (!_premiumPackController || !_premiumPackController->IsConditionsSatisfied()) {
    if (OverlayUI* overlay = OverlayUI::Current()) {
      const auto localization = LocatedService<ILocalization>();
      QuickMessageScreenArgs args;
      // Without localization the key itself is shown, so the message is never left without text.
      args.text = localization ? localization->Get(noPremiumLocalizationKey) : noPremiumLocalizationKey;
      args.type = QuickMessageType::Info;
      args.autoHide = true;
      args.buttonAction = [] {};
      overlay->ShowQuickMessage(std::move(args));
    }
    return;
  }
  if (!_premiumService || !_premiumService->IsActive()) {
    // The controller can't be null here, since the first check has already returned in that case.
    _premiumPackController->Show(false);
    return;
  }
  SwitchTab(EProfileTab::Premium);
}
