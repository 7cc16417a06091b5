/*
 * Shows one area's name, description, banner and two balances while input to the world map is off.
 * A draw sets the texts at once, waits for the banner and only then fills in the sprites and
 * figures. The last drawn index ties the parts together: it lets an overtaken draw stop after its
 * wait, and tells a balance change which area to draw again. Hiding gives the banners back and
 * turns the map's input and close button on again.
 */
#include "worldmap/areas/AreaCompletedInfoScreen.h"

#include <string>

#include "core/ILocalization.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/IUserSettingsStorage.h"
#include "ui/UIBackKey.h"
#include "ui/UIContainer.h"
#include "ui/components/UINotification.h"
#include "worldmap/areas/AreaBannerDataProvider.h"
#include "worldmap/areas/IDistrictAreaLocalizationProvider.h"
#include "worldmap/districts/IMapsBalanceStorage.h"
#include "worldmap/globalmap/GlobalMapUI.h"

namespace {

bool RussianLocale() {
  // Locale 0 selects the Ru sprites; any other value, or no settings service, selects the En ones.
  const auto settings = LocatedService<IUserSettingsStorage>();
  return settings && settings->Locale() == 0;
}

std::string Text(const std::string& key) {
  const auto localization = LocatedService<ILocalization>();
  // Without a localization service the key itself appears on screen.
  return localization ? localization->Get(key) : key;
}

}  // namespace

void AreaCompletedInfoScreen::Awake() {
  UIScreen::Awake();
  _mapsBalanceStorage = LocatedService<IMapsBalanceStorage>();
  // Over the world map, the back key closes this screen alone, as its close button (else a tap beside it)
  // does.
  UIBackKey::On(gameObject()).button = _closeButton ? _closeButton : _backgroundCloseButton;
}

void AreaCompletedInfoScreen::Start() {
  // The callbacks capture this reference and test it before use, since they may fire when the
  // screen is gone.
  const engine::Ref<AreaCompletedInfoScreen> self(this);
  for (const engine::Ref<engine::ui::Button>& button : {_closeButton, _backgroundCloseButton})
    if (button)
      button->onClick.AddListener([self] {
        if (self) self->Show(false);
      });
  if (_mapsBalanceStorage)
    _valueChanged = _mapsBalanceStorage->OnValueChanged().Subscribe([self](EMapValueKind kind) {
      if (self) self->OnValueChanged(kind);
    });
}

void AreaCompletedInfoScreen::OnDestroy() {
  // Start stored this token; without the unsubscribe the storage would keep calling back for a
  // destroyed screen.
  if (_mapsBalanceStorage) _mapsBalanceStorage->OnValueChanged().Unsubscribe(_valueChanged);
}

void AreaCompletedInfoScreen::OnShow() {
  if (GlobalMapUI* map = GlobalMapUI::Inst.get()) {
    map->EnableInput(false);
    map->HideCloseButton();
  }
}

void AreaCompletedInfoScreen::OnHide() {
  // Drops every hold of the provider, not just this area's; a load still running gives its banner
  // back on arrival.
  if (_areaBannerDataProvider) _areaBannerDataProvider->ReleaseBanners();
  if (GlobalMapUI* map = GlobalMapUI::Inst.get()) {
    map->EnableInput(true);
    map->ShowCloseButton();
  }
}

void AreaCompletedInfoScreen::OnValueChanged(EMapValueKind kind) {
  // Other kinds of value do not appear here. A hidden screen is skipped too, as a later draw reads
  // the balance afresh.
  if (kind != EMapValueKind::TotalRubs) return;
  if (!container || !container->IsShown()) return;
  Draw(_lastDrawIndex);
}

// Starts the draw without waiting for it, so the banner and figures may appear after this returns.
void AreaCompletedInfoScreen::Draw(int index) { DrawAsync(index).Forget(); }

engine::Task<> AreaCompletedInfoScreen::DrawAsync(int index) {
  // Set before the wait because the check after it compares against this: if Draw(2) is waiting
  // when Draw(5) starts, the first resumes, finds 5 and stops.
  _lastDrawIndex = index;
  if (const auto texts = LocatedService<IDistrictAreaLocalizationProvider>(); texts && _titleText)
    _titleText->SetText(texts->GetAreaNameLocalized(index));
  // The index is appended to the key, so index 3 looks up "Maps_name/area.desc.3".
  if (_areaDescText) _areaDescText->SetText(Text(MapDescriptionKey + std::to_string(index)));

  const engine::Ref<AreaCompletedInfoScreen> self(this);
  if (!_areaBannerDataProvider) {
    engine::Log::Warning("AreaCompletedInfoScreen: _areaBannerDataProvider is not assigned.");
  } else {
    const auto provider = _areaBannerDataProvider;
    engine::Task<std::shared_ptr<engine::Sprite>> load = provider->GetAreaBannerSprite(index);
    const std::shared_ptr<engine::Sprite> banner = co_await load;
    // A later draw of another district owns the screen now: this one's banner and figures stay out.
    if (!self || _lastDrawIndex != index) co_return;
    // With no banner the image keeps the sprite it already has, and the figures below are still
    // drawn.
    if (banner && _areaBannerImage) _areaBannerImage->SetSprite(banner);
  }

  const bool ru = RussianLocale();
  if (_stampImage) _stampImage->SetSprite(ru ? _stampSpriteRu : _stampSpriteEn);
  if (_miniBannerWindowImage) _miniBannerWindowImage->SetSprite(ru ? _miniBannerWindowSpriteRu : _miniBannerWindowSpriteEn);

  std::int32_t left = 0;
  // Reset to 0 on failure, so the row shows zero whatever the failed call left in the variable.
  if (!_mapsBalanceStorage || !_mapsBalanceStorage->TryGetValue(EMapValueKind::TotalRubs, index, left)) left = 0;
  if (_moneyDrawerArea)
    _moneyDrawerArea->Draw(Text(ProfileStatAllBalanceKey),
                           MFormat::CurrencyWithIcon(Currency(EItemType::RUB, left), true, false, false));
  // This figure is the player's overall balance from Economy and does not depend on the index.
  if (_moneyDrawerAll)
    _moneyDrawerAll->Draw(Text(ProfileStatCurrentBalanceKey),
                          MFormat::CurrencyWithIcon(Economy::Get(EItemType::RUB), true, false, false));
}
