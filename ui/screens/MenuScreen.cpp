/*
 * Builds the menu screen in code and wires its settings button. Build creates the object tree,
 * assigns the references while the root is inactive, and then activates it; a tap later asks the
 * settings controller to show its screen. The controller is looked up at each tap, so it need not
 * exist when the menu is built.
 */
#include "ui/screens/MenuScreen.h"

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/task/Task.h"
#include "ui/MButton.h"
#include "ui/qa/QaId.h"
#include "ui/screens/ISettingsScreenController.h"

void MenuScreen::Init() {
  // The handler captures nothing, so it does not depend on the lifetime of this screen.
  if (settingsButton)
    settingsButton->OnClickSet([] {
      if (const auto settings = LocatedService<ISettingsScreenController>()) {
        engine::Task<> showing = settings->ShowAsync();
        // The tap does not wait for the settings screen, which may have to load first.
        showing.Forget();
      }
    });
  UIScreen::Init();
}

MenuScreen& MenuScreen::Build(engine::Transform& menuLayer) {
  auto& root = engine::GameObject::CreateUI("MenuScreen", &menuLayer);
  auto& rootRt = *root.rectTransform();
  // Anchors at opposite corners with a zero size delta make the rectangle follow its parent's
  // size.
  rootRt.SetAnchorMin({0, 0});
  rootRt.SetAnchorMax({1, 1});
  rootRt.SetSizeDelta({0, 0});

  auto& content = *engine::GameObject::CreateUI("Content", &rootRt).rectTransform();
  content.SetAnchorMin({0, 0});
  content.SetAnchorMax({1, 1});
  content.SetSizeDelta({0, 0});
  content.gameObject().AddComponent<engine::ui::Image>().SetColor({0, 0, 0, 0.6f});

  auto& buttonRt = *engine::GameObject::CreateUI("SettingsButton", &content).rectTransform();
  // Here both anchors meet at the centre, so the size delta is the button's real size.
  buttonRt.SetAnchorMin({0.5f, 0.5f});
  buttonRt.SetAnchorMax({0.5f, 0.5f});
  buttonRt.SetSizeDelta({600, 160});
  buttonRt.gameObject().AddComponent<engine::ui::Image>().SetColor({0.95f, 0.85f, 0.45f, 1});
  auto& labelRt = *engine::GameObject::CreateUI("Label", &buttonRt).rectTransform();
  labelRt.SetAnchorMin({0, 0});
  labelRt.SetAnchorMax({1, 1});
  labelRt.SetSizeDelta({0, 0});
  auto& label = labelRt.gameObject().AddComponent<engine::ui::Text>();
  label.SetFontSize(64);
  label.alignment = engine::ui::TextAlignment::Center;
  label.SetColor({0.12f, 0.1f, 0.08f, 1});
  // Keeps the label from taking the taps meant for the button beneath it.
  label.raycastTarget = false;
  auto& term = labelRt.gameObject().AddComponent<engine::ui::LocalizedText>();
  // The manager is set before the term; without a locator the term is still set, but no manager
  // is.
  if (auto* locator = ServiceLocator::Instance())
    term.SetManager(locator->Get<engine::localization::LocalizationManager>().get());
  term.SetTerm("Main/menu.settings");

  // Wired before the screen wakes, so that it starts hidden.
  root.SetActive(false);
  auto& screen = root.AddComponent<MenuScreen>();
  // Init skips a null settings button, so these references have to be in place before the root is
  // activated.
  screen.contentRootT = &content;
  screen.settingsButton = &buttonRt.gameObject().AddComponent<MButton_Click>();
  QA_TRACE(QaId::Tag(screen.settingsButton.get(), "menu_settings"));
  root.SetActive(true);
  return screen;
}
