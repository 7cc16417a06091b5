/*
 * Builds the templates of the two fight popups in code and registers them by name. Both start from
 * the same root with its canvas, popup component and close button; the result popup then adds its
 * continue button.
 */
#include "economy/presentation/FightPopupTemplates.h"

#include "economy/presentation/FightPopup.h"
#include "economy/presentation/FightTrophyPopup.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"

namespace FightPopupTemplates {

namespace {

constexpr engine::Color kButtonInk{0.16f, 0.12f, 0.1f, 1};

// A button on `rt` over a face drawn from `sprite`.
template <class B>
B& SpriteButton(engine::RectTransform& rt, const char* sprite) {
  auto& toolkit = ui_nodes::PlainButton(rt, {1, 1, 1, 1});
  // Without an image on the node the sprite is skipped and the button still gets built.
  if (auto* face = rt.gameObject().GetComponent<engine::ui::Image>()) face->SetSprite(engine::Sprites::Get(sprite));
  auto& button = rt.gameObject().AddComponent<B>();
  // `B` needs a `Button` member that accepts the toolkit button, which sits on the same node.
  button.Button = &toolkit;
  return button;
}

// The popup's canvas with the close cross at the top right of the result frame; the root starts hidden.
template <class P>
P& PopupRoot(engine::GameObject& root) {
  ui_nodes::ScreenCanvas(root, SortingOrder);
  auto& popup = root.AddComponent<P>();
  auto& closeRt = ui_nodes::Node("CloseButton", root.transform(), {0.5f, 0.5f}, {400, 520}, {110, 110});
  popup.CloseButton = &SpriteButton<ObservedButton>(closeRt, CloseSprite);
  return popup;
}

}  // namespace

engine::Template MakeFightPopup() {
  return engine::Template(
      FightPopupName,
      [](engine::GameObject& root) {
        auto& popup = PopupRoot<FightPopup>(root);
        auto& continueRt = ui_nodes::Node("CloseEndButton", root.transform(), {0.5f, 0.5f}, {0, -560}, {520, 140});
        auto& button = SpriteButton<BoxWithTextButton>(continueRt, ButtonSprite);
        // The box image is the face that already carries the button sprite; the text gets a child
        // node of its own.
        button._boxImage = continueRt.gameObject().GetComponent<engine::ui::Image>();
        auto& label = ui_nodes::Node("Label", continueRt, {0.5f, 0.5f}, {0, 0}, {480, 110});
        button._text = &ui_nodes::AddText(label, 54, kButtonInk);
        ui_nodes::Term(label, ContinueTerm);
        popup.CloseEndButton = &button;
        // Switched off last, once the parts are wired together.
        root.SetActive(false);
      },
      true);
}

engine::Template MakeFightTrophyPopup() {
  return engine::Template(
      FightTrophyPopupName,
      [](engine::GameObject& root) {
        // The returned popup is ignored, since the close button is already set and there is
        // nothing else to wire.
        PopupRoot<FightTrophyPopup>(root);
        root.SetActive(false);
      },
      true);
}

void Register() {
  // `FightPopup::TemplateName` spells out the same text separately, so a rename has to change both
  // constants.
  engine::Templates::Register(FightPopupName, MakeFightPopup());
  engine::Templates::Register(FightTrophyPopupName, MakeFightTrophyPopup());
}

}  // namespace FightPopupTemplates
