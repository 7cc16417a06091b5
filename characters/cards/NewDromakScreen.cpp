/*
 * Shows a queue of received cards one by one. Build lays out the screen as a template and fills
 * the component's references; Open then stores the queue, shows the screen and presents the first
 * card. PresentNext removes the front card, draws it and derives all tints from its rarity colour,
 * and each tap on the take button comes back through OnTake until the queue is empty.
 */
#include "characters/cards/NewDromakScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "characters/DromakCardDrawerData.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/cards/DromakCardViews.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"

namespace new_dromak_screen {

constexpr int kSortingOrder = 900;
constexpr int kLayers = 4;
constexpr const char* kTakeTerm = "Main/claim";
constexpr const char* kNewTerm = "Main/dromak.new";

// `color` blended towards opaque black by `k`.
engine::Color Darkened(engine::Color color, float k) {
  // With k = 0.15 a red of 0.8 becomes 0.68, and an alpha of 0.5 rises to 0.575; k = 1 gives
  // opaque black.
  return {color.r * (1 - k), color.g * (1 - k), color.b * (1 - k), color.a + (1 - color.a) * k};
}

void Build(engine::GameObject& root) {
  ui_nodes::ScreenCanvas(root, kSortingOrder);
  auto& content = ui_nodes::Stretch("Content", root.transform());
  // Built inactive, so nothing is seen until the screen is shown.
  content.gameObject().SetActive(false);
  // The layers as nested rings, the backmost the largest, behind the spikes' star.
  std::vector<engine::Ref<engine::ui::Image>> layers(kLayers);
  // Created from the back, since later siblings are drawn over earlier ones. Sizes run from 1480
  // for layer 3 down to 700 for layer 0, so a rim of each larger ring stays visible.
  for (int i = kLayers - 1; i >= 0; --i) {
    const float size = 700.0f + 260.0f * static_cast<float>(i);
    auto& layer = ui_nodes::Node("Layer" + std::to_string(i), content, {0.5f, 0.5f}, {0, 80}, {size, size});
    // Stored by layer number rather than creation order, which keeps the list front to back as
    // PresentNext expects.
    layers[static_cast<std::size_t>(i)] = &ui_nodes::Plate(layer, {1, 1, 1, 1}, i == kLayers - 1);
  }
  auto& spikes = ui_nodes::Plate(ui_nodes::Node("Spikes", content, {0.5f, 0.5f}, {0, 80}, {620, 620}), {1, 1, 1, 1});
  auto& cardRt = ui_nodes::Node("Card", content, {0.5f, 0.5f}, {0, 80}, {300, 420});
  cardRt.SetLocalScale({1.5f, 1.5f, 1});
  auto& card = engine::Instantiate(engine::Templates::Get(DromakCardViews::CardTemplate), &cardRt);
  auto& isNew = ui_nodes::Label("IsNew", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 470}, {400, 80}, 56, {1, 1, 1, 1});
  isNew.fontStyle = engine::ui::FontBold;
  ui_nodes::Term(*isNew.gameObject().rectTransform(), kNewTerm);

  auto& take = ui_nodes::Node("TakeButton", content, {0.5f, 0}, {0, 220}, {480, 140});
  auto& shadow = ui_nodes::Plate(ui_nodes::Node("Shadow", take, {0.5f, 0.5f}, {0, -10}, {480, 140}), {0, 0, 0, 1});
  auto& face = ui_nodes::Plate(ui_nodes::Node("Face", take, {0.5f, 0.5f}, {0, 0}, {480, 140}), {1, 1, 1, 1}, true);
  auto& button = take.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &face;
  auto& label = ui_nodes::Label("Label", take, {0, 0}, {1, 1}, {}, {}, 56, {1, 1, 1, 1});
  label.fontStyle = engine::ui::FontBold;
  ui_nodes::Term(*label.gameObject().rectTransform(), kTakeTerm);

  auto& screen = root.AddComponent<NewDromakScreen>();
  screen.contentRootT = &content;
  screen.cardDrawer = card.GetComponent<DromakCardDrawer>();
  screen.takeButton = &button;
  screen.backgroundImages = std::move(layers);
  screen.spikesImage = &spikes;
  screen.buttonShadowImage = &shadow;
  screen.buttonText = &label;
  screen.isNewText = &isNew;
}

}  // namespace new_dromak_screen

void NewDromakScreen::Awake() {
  UIScreen::Awake();
  BindTakeButton();
}

void NewDromakScreen::BindTakeButton() {
  // Awake and Open both call this; the flag makes the binding happen once, and a missing button
  // leaves it unset so that a later call can still bind.
  if (_takeBound || !takeButton) return;
  _takeBound = true;
  takeButton->OnClickSet([self = engine::Ref<NewDromakScreen>(this)] {
    if (self) self->OnTake();
  });
}

void NewDromakScreen::Open(std::vector<DromakCard> cards) {
  // A screen laid out after it woke binds its button at its first opening.
  BindTakeButton();
  cardsToOpen = std::move(cards);
  Show(true);
  PresentNext();
}

void NewDromakScreen::OnTake() {
  // The queue holds only cards not yet presented. With two cards, Open presents the first, the
  // first tap presents the second, and the second tap finds the queue empty and closes the screen.
  if (cardsToOpen.empty()) {
    Show(false);
    return;
  }
  PresentNext();
}

void NewDromakScreen::PresentNext() {
  if (cardsToOpen.empty()) return;
  // Copied before the erase, which would leave a reference to the front element dangling.
  const DromakCard card = cardsToOpen.front();
  cardsToOpen.erase(cardsToOpen.begin());
  if (cardDrawer) {
    DromakCardDrawerData data;
    data.DromakCard = card;
    cardDrawer->Draw(data);
  }
  const engine::Color rarity = card.GetRarityColor();
  for (std::size_t i = 0; i < backgroundImages.size(); ++i) {
    // Layer 0 keeps the pure rarity colour and layer 3 gets k = 0.15; the cap holds k at 1 from
    // the twentieth step on.
    const float k = std::min(1.0f, LayerDarkening * static_cast<float>(i));
    if (backgroundImages[i]) backgroundImages[i]->SetColor(new_dromak_screen::Darkened(rarity, k));
  }
  // The spikes take the darkest tint, read back from the last layer, so this must follow the loop
  // above.
  if (!backgroundImages.empty() && spikesImage && backgroundImages.back())
    spikesImage->SetColor(backgroundImages.back()->color());
  // The button's text and shadow share the second layer's tint; with fewer than two layers they
  // keep their colours.
  if (backgroundImages.size() > 1 && backgroundImages[1]) {
    if (buttonText) buttonText->SetColor(backgroundImages[1]->color());
    if (buttonShadowImage) buttonShadowImage->SetColor(backgroundImages[1]->color());
  }
  // Called after the text and shadow are tinted, so that the cached start colours belong to this
  // card and not to the previous one.
  if (takeButton) takeButton->CacheAllGraphicsStartColor();
  if (isNewText) isNewText->gameObject().SetActive(card.isNew);
}

engine::Template NewDromakScreen::MakeTemplate() {
  return engine::Template(TemplateName, new_dromak_screen::Build, true);
}

void NewDromakScreen::RegisterTemplate() { engine::Templates::Register(TemplateName, MakeTemplate()); }
