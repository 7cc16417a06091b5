/*
 * Builds the object tree of the mini-game result popup in code and stores its buttons and
 * out-of-attempts panel in the popup's own references, so later calls reach them without searching
 * the tree. The buttons with a wrapper component come from one helper, which joins the engine
 * button, the face sprite and an optional caption. The optional parts are switched off once
 * everything is wired, and the root goes last, so a new popup shows nothing until it is activated.
 */
#include <type_traits>

#include "economy/presentation/FightPopupTemplates.h"
#include "economy/presentation/MinigameRewardPopup.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"

namespace {

constexpr engine::Color kMinigameButtonInk{0.16f, 0.12f, 0.1f, 1};
constexpr engine::Color kPanelPlate{0.1f, 0.08f, 0.14f, 0.94f};
constexpr engine::Color kPanelInk{1, 1, 1, 1};

// A button with a caption of `term` over a face drawn from `sprite`.
template <class B>
B& CaptionButton(engine::RectTransform& rt, const char* sprite, const char* term) {
  // The button is made first because the face looked up next is expected on the same object; if
  // there is none, the sprite is left out.
  auto& toolkit = ui_nodes::PlainButton(rt, {1, 1, 1, 1});
  auto* face = rt.gameObject().GetComponent<engine::ui::Image>();
  if (face) face->SetSprite(engine::Sprites::Get(sprite));
  auto& button = rt.gameObject().AddComponent<B>();
  button.Button = &toolkit;
  // A null term gives a button without a caption, as for the close cross.
  if (term) {
    auto& label = ui_nodes::Node("Label", rt, {0.5f, 0.5f}, {0, 0}, {480, 110});
    auto& text = ui_nodes::AddText(label, 50, kMinigameButtonInk);
    ui_nodes::Term(label, term);
    // The branch is dropped at compile time for other wrapper types, so ObservedButton needs
    // neither _boxImage nor _text.
    if constexpr (std::is_same_v<B, BoxWithTextButton>) {
      button._boxImage = face;
      button._text = &text;
    }
  }
  return button;
}

}  // namespace

engine::Template MinigameRewardPopup::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, FightPopupTemplates::SortingOrder);
        auto& popup = root.AddComponent<MinigameRewardPopup>();
        auto& closeRt = ui_nodes::Node("CloseButton", root.transform(), {0.5f, 0.5f}, {400, 520}, {110, 110});
        popup.CloseButton =
            &CaptionButton<ObservedButton>(closeRt, FightPopupTemplates::CloseSprite, nullptr);
        auto& againRt = ui_nodes::Node("AgainButton", root.transform(), {0.5f, 0.5f}, {0, -560}, {520, 140});
        popup.AgainButton = &CaptionButton<BoxWithTextButton>(againRt, FightPopupTemplates::ButtonSprite,
                                                              "Minigames/result.again");
        // Takes the same place and size as play again, so the two would cover each other if both
        // were active.
        auto& bigCloseRt = ui_nodes::Node("BigCloseButton", root.transform(), {0.5f, 0.5f}, {0, -560}, {520, 140});
        popup.BigCloseButton = &CaptionButton<BoxWithTextButton>(bigCloseRt, FightPopupTemplates::ButtonSprite,
                                                                 "Minigames/result.close");

        // The out-of-attempts panel stands where the result was, with its watch-ad button.
        auto& panelRt = ui_nodes::Node("EndAttempts", root.transform(), {0.5f, 0.5f}, {0, 0}, {820, 520});
        ui_nodes::Plate(panelRt, kPanelPlate, true);
        auto& message = ui_nodes::Node("Message", panelRt, {0.5f, 1}, {0, -150}, {740, 200});
        ui_nodes::AddText(message, 44, kPanelInk);
        ui_nodes::Term(message, "Minigames/result.no_attempts");
        // Anchored to the bottom edge of the panel, while the message hangs from the top edge; a
        // change in panel height moves them apart or together.
        auto& adRt = ui_nodes::Node("WatchAdButton", panelRt, {0.5f, 0}, {0, 120}, {520, 140});
        auto& adToolkit = ui_nodes::PlainButton(adRt, {1, 1, 1, 1});
        auto* adFace = adRt.gameObject().GetComponent<engine::ui::Image>();
        adFace->SetSprite(engine::Sprites::Get(FightPopupTemplates::ButtonSprite));
        auto& adLabel = ui_nodes::Node("Label", adRt, {0.5f, 0.5f}, {0, 0}, {480, 110});
        auto& adText = ui_nodes::AddText(adLabel, 50, kMinigameButtonInk);
        ui_nodes::Term(adLabel, "Minigames/result.watch_ad");
        // The view holds the engine button, image and text directly rather than a wrapper, which
        // is why CaptionButton is not used for this button.
        auto& attempts = panelRt.gameObject().AddComponent<EndAttemptsView>();
        attempts._adButton = &adToolkit;
        attempts._adButtonBG = adFace;
        attempts._adButtonText = &adText;
        popup._endAttemptsView = &attempts;

        // The close cross is not switched off here, so from this state it appears as soon as the
        // root is active.
        againRt.gameObject().SetActive(false);
        bigCloseRt.gameObject().SetActive(false);
        panelRt.gameObject().SetActive(false);
        root.SetActive(false);
      },
      true);
}
