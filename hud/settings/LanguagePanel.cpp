/*
 * Shows the list of languages and switches the game to the one the player taps. Show reads the
 * stored choice and has DrawRows build one row per language; a tapped row marks itself and raises
 * an event that leads to LanguagePanel::Select. Select moves the mark, stores the index, closes
 * the panel and then waits for the switch. A language is known here by its position in the list
 * from ILocalization, and that position is what the settings keep.
 */
#include "hud/settings/LanguagePanel.h"

#include <exception>
#include <string>

#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/SystemLanguage.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/IUserSettingsStorage.h"
#include "ui/MButton.h"
#include "ui/qa/QaId.h"

namespace Settings {

void LanguageItemDrawer::Start() {
  const engine::Ref<LanguageItemDrawer> self(this);
  if (button)
    button->OnClickSet([self] {
      if (self) self->Tap();
    });
}

void LanguageItemDrawer::Draw(DeviceLanguage language) {
  if (languageText) languageText->SetText(std::string(engine::SystemLanguageName(language)));
  if (flagImage) flagImage->SetSprite(VezaDB::GetLocaleFlag(language));
}

// Changes the toggle without notifying, so marking a row from code doesn't count as a tap.
void LanguageItemDrawer::Select(bool select) {
  isSelected = select;
  if (selectToggle) selectToggle->SetIsOnWithoutNotify(select);
}

void LanguageItemDrawer::Tap() {
  // A tap on the current language does nothing, so the same switch isn't started twice.
  if (isSelected) return;
  Select(true);
  onLanguageSelected.Raise();
}

void LanguagePanel::Start() {
  const engine::Ref<LanguagePanel> self(this);
  if (closeButton)
    closeButton->OnClickSet([self] {
      if (self) self->Hide();
    });
}

void LanguagePanel::Show() {
  gameObject().SetActive(true);
  if (const auto settings = LocatedService<IUserSettingsStorage>()) selectedLocale = settings->Locale();
  if (view) {
    view->SetAnchoredPosition({view->anchoredPosition().x, 0});
    engine::tween::DOAnchorPosY(*view, 0, 0.5f)->SetEase(engine::tween::Ease::OutBack);
  }
  if (viewCanvasGroup) {
    // Starts from invisible, so each opening fades in, even after an earlier one ended at full
    // alpha.
    viewCanvasGroup->SetAlpha(0);
    engine::tween::DOFade(*viewCanvasGroup, 1, 0.3f)->SetEase(engine::tween::Ease::InOutQuad);
  }
  DrawRows();
}

void LanguagePanel::Hide() { gameObject().SetActive(false); }

void LanguagePanel::DrawRows() {
  const auto settings = LocatedService<IUserSettingsStorage>();
  const auto localization = LocatedService<ILocalization>();
  if (settings) selectedLocale = settings->Locale();
  // Old rows go first; otherwise each opening would add a second set below them.
  for (auto& [index, drawer] : drawers)
    if (drawer) engine::Object::Destroy(&drawer->gameObject());
  drawers.clear();
  locales = localization ? localization->GetAllLanguages() : std::vector<DeviceLanguage>{};
  if (!itemDrawerPrefab.IsValid() || !languagesParent) return;
  const engine::Ref<LanguagePanel> self(this);
  for (int i = 0; i < static_cast<int>(locales.size()); ++i) {
    engine::GameObject& row = engine::Instantiate(itemDrawerPrefab, languagesParent.get());
    auto* drawer = row.GetComponent<LanguageItemDrawer>();
    // A row without the component is passed over, but i still counts on, so the keys in drawers
    // keep matching positions in locales.
    if (!drawer) continue;
    drawer->Draw(locales[static_cast<std::size_t>(i)]);
    // A row by its language; its button is the row itself.
    QA_TRACE(QaId::Tag(drawer->button.get(),
                       "language_" + std::string(engine::SystemLanguageName(locales[static_cast<std::size_t>(i)]))));
    // The row's own event: the subscription goes with the row.
    drawer->OnLanguageSelected().Subscribe([self, i] {
      if (!self) return;
      engine::Task<> selecting = self->Select(i);
      selecting.Forget();
    });
    drawers[i] = drawer;
  }
  // A stored index beyond the list marks no row.
  if (const auto found = drawers.find(selectedLocale); found != drawers.end() && found->second)
    found->second->Select(true);
}

engine::Task<> LanguagePanel::Select(int index) {
  const engine::Ref<LanguagePanel> self(this);
  // -1 stands for no choice. The tapped row has already marked itself in Tap, so just the old one
  // needs clearing.
  if (selectedLocale != -1)
    if (const auto found = drawers.find(selectedLocale); found != drawers.end() && found->second)
      found->second->Select(false);
  selectedLocale = index;
  const auto settings = LocatedService<IUserSettingsStorage>();
  if (settings) settings->SetLocale(index);
  // Closes before the switch is awaited, so the player doesn't wait in front of the panel.
  Hide();
  const auto localization = LocatedService<ILocalization>();
  if (!localization || index < 0 || index >= static_cast<int>(locales.size())) co_return;
  const DeviceLanguage language = locales[static_cast<std::size_t>(index)];
  // The row's callback forgets this task, so a failure is caught and logged here, where it can
  // still be reported.
  try {
    engine::Task<> switching = localization->SetLanguage(language);
    co_await switching;
  } catch (const std::exception& e) {
    engine::Log::Error("[LanguagePanel] The language switch failed: " + engine::ExceptionFullText(e));
    co_return;
  }
  if (settings) settings->SetLocale(index);
}

}  // namespace Settings
