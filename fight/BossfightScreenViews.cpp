/*
 * Runs the boss offer screen and registers the template that builds it. Each show resets the tap
 * guard, parks the hero, wires the buttons and fills in the texts; hiding releases the hero. Go
 * starts the fight for the current district and closes the screen, while the later button only
 * closes it. The template fills the fields that these methods use.
 */
#include "fight/BossfightScreenViews.h"

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "fight/IBossController.h"
#include "fight/IFightBoard.h"
#include "ui/IFightLocalizationProvider.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"
#include "worldmap/districts/IDistrictsStorage.h"

void BossfightScreenViews::Open() { Show(true); }

void BossfightScreenViews::Awake() {
  bossController = LocatedService<IBossController>();
  UIScreen::Awake();
}

void BossfightScreenViews::OnShow() {
  UIScreen::OnShow();
  // Reset on each show, because the same screen can be opened again after an earlier go.
  _goTaken = false;
  // The flag is set only once a board has taken the request, so a repeated show doesn't park the
  // hero twice and OnHide releases only what this screen parked.
  if (!_heroParked) {
    if (const auto board = LocatedService<IFightBoard>()) {
      board->SetHeroViewingCard(true);
      _heroParked = true;
    }
  }
  // The handlers capture this reference rather than the bare pointer and test it before use, so a
  // click after the screen is gone does nothing.
  engine::Ref<BossfightScreenViews> self(this);
  if (goButton) goButton->OnClickSet([self] {
      if (self) self->Go();
    });
  if (laterButton) laterButton->OnClickSet([self] {
      if (self) self->Show(false);
    });
  // Without the provider the title and message keep the text they had.
  if (const auto texts = LocatedService<IFightLocalizationProvider>()) {
    if (titleText) titleText->SetText(texts->BossfightTitleLocalized());
    if (messageText) messageText->SetText(texts->BossfightMessageLocalized());
  }
}

void BossfightScreenViews::Go() {
  // A second tap while the screen closes would count a second attempt at the boss.
  if (_goTaken) return;
  // Set before the fight starts, so a tap arriving while StartBossFight runs is already turned
  // away. It stays set until the next show.
  _goTaken = true;
  const auto districts = LocatedService<IDistrictsStorage>();
  if (bossController && districts)
    bossController->StartBossFight(districts->DistrictIndex());
  else
    engine::Log::Error("[BossfightScreenViews] No boss controller or district, so no boss fight starts.");
  // The screen closes even when no fight could be started.
  Show(false);
}

void BossfightScreenViews::OnHide() {
  if (_heroParked) {
    // Cleared before the board is looked up, so the next show parks the hero afresh even if no
    // board is found here.
    _heroParked = false;
    if (const auto board = LocatedService<IFightBoard>()) board->SetHeroViewingCard(false);
  }
  UIScreen::OnHide();
}

namespace {

using ui_nodes::Node;

const engine::Color kOfferInk{0.97f, 0.95f, 0.9f, 1};
const engine::Color kOfferGo{0.85f, 0.25f, 0.2f, 1};
const engine::Color kOfferLater{0.45f, 0.47f, 0.52f, 1};
// Over the board HUD's windows.
constexpr int kOfferSortingOrder = 200;

// Builds a plate with a label inside it, 10 units smaller on each side when centred, and hands the
// plate to the button as its face. The label's wording comes from the localization term, unlike
// the title and message, which OnShow sets.
MButton_Click& OfferButton(const char* name, engine::RectTransform& panel, engine::Vector2 position,
                           engine::Color color, const char* term) {
  auto& rt = Node(name, panel, {0.5f, 0.5f}, position, {340, 130});
  auto& face = ui_nodes::Plate(rt, color, true);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &face;
  auto& label = Node("Label", rt, {0.5f, 0.5f}, {0, 0}, {320, 110});
  ui_nodes::AddText(label, 48, kOfferInk);
  ui_nodes::Term(label, term);
  return button;
}

}  // namespace

void BossfightScreenViews::RegisterTemplate() {
  engine::Templates::Register(
      TemplateName, engine::Template(
                        TemplateName,
                        [](engine::GameObject& root) {
                          ui_nodes::ScreenCanvas(root, kOfferSortingOrder);
                          auto& screen = root.AddComponent<BossfightScreenViews>();
                          auto& content = ui_nodes::Stretch("Content", root.transform());
                          // The dim backdrop and the panel both sit under this node, so switching
                          // it off hides the whole offer while the root stays active.
                          screen.contentRootT = &content;
                          ui_nodes::Plate(ui_nodes::Stretch("Dim", content), {0, 0, 0, 0.6f}, true);
                          auto& panel = Node("Panel", content, {0.5f, 0.5f}, {0, 0}, {900, 760});
                          ui_nodes::Plate(panel, {1, 1, 1, 1}, true).SetSprite(engine::Sprites::Get("bossfight_offer_panel"));
                          screen.titleText =
                              &ui_nodes::AddText(Node("Title", panel, {0.5f, 0.5f}, {0, 270}, {820, 110}), 70, kOfferInk);
                          auto& message = ui_nodes::AddText(Node("Message", panel, {0.5f, 0.5f}, {0, 60}, {800, 240}), 46, kOfferInk);
                          message.enableWordWrapping = true;
                          screen.messageText = &message;
                          // The two button centres are 400 units apart and each button is 340
                          // wide, which leaves a gap of 60 between them.
                          screen.goButton = &OfferButton("GoButton", panel, {-200, -250}, kOfferGo, "Main/bossfight.go");
                          screen.laterButton =
                              &OfferButton("LaterButton", panel, {200, -250}, kOfferLater, "Main/bossfight.later");
                          // The content starts switched off, so a newly made screen shows nothing
                          // until it is opened.
                          content.gameObject().SetActive(false);
                        },
                        true));
}
