/*
 * Builds the node trees of the event screen and the event window in code and registers both as
 * templates. Each builder lays out a canvas, a dimmed content node and a card, then adds the
 * view's component and fills its fields with the nodes just made. The content node becomes the
 * view's contentRootT. Register has to run before either template is looked up by name.
 */
#include "board/events/GameEventViews.h"

#include <string>

#include "board/events/GameEventScreen.h"
#include "board/events/GameEventWindowViews.h"
#include "core/ServiceLocator.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/UIEventsListener.h"
#include "ui/UINodes.h"

namespace GameEventViews {

namespace {

using ui_nodes::Node;
using ui_nodes::Plate;

// Over the HUD (10) and the tile windows, under the menu layer (20).
constexpr int kEventSortingOrder = 15;
const engine::Color kDim{0, 0, 0, 0.65f};
const engine::Color kCard{0.97f, 0.95f, 0.9f, 1};
const engine::Color kInk{0.14f, 0.12f, 0.1f, 1};
// The good and bad colours each serve a panel's edge, heading and button alike, so changing one
// here keeps the three in step.
const engine::Color kGood{0.24f, 0.62f, 0.33f, 1};
const engine::Color kBad{0.78f, 0.24f, 0.22f, 1};
const engine::Color kPictureGround{0.86f, 0.83f, 0.76f, 1};

void EventCanvas(engine::GameObject& go) {
  ui_nodes::ScreenCanvas(go, kEventSortingOrder);
}

// A label that shows `term` in the player's language.
void EventTerm(engine::RectTransform& rt, const char* term) {
  auto& localized = rt.gameObject().AddComponent<engine::ui::LocalizedText>();
  if (auto* locator = ServiceLocator::Instance())
    localized.SetManager(locator->Get<engine::localization::LocalizationManager>().get());
  localized.SetTerm(term);
}

// A dimmed full-screen background under the card; taps on it go nowhere else.
engine::RectTransform& DimmedContent(engine::GameObject& root, engine::ui::Image*& background) {
  auto& content = ui_nodes::Stretch("Content", root.transform());
  // Starts inactive, so a newly built view draws nothing until its content is switched on.
  content.gameObject().SetActive(false);
  auto& dim = ui_nodes::Stretch("Background", content);
  background = &Plate(dim, kDim, true);
  return content;
}

// The panel's close button: the screen listens to its MButton_Click, the tutorial to its observed button.
// A tap reaches the button's components in the order they were added, and the screen's handler hides the
// panel: the observed button comes first, so a tutorial step waiting on it takes the tap before its panel
// goes away.
MButton_Click& NextButton(engine::RectTransform& panel, engine::Color face) {
  auto& rt = Node("NextButton", panel, {0.5f, 0}, {0, 110}, {460, 140});
  auto& image = Plate(rt, face, true);
  auto& toolkit = rt.gameObject().AddComponent<engine::ui::Button>();
  toolkit.targetGraphic = &image;
  rt.gameObject().AddComponent<ObservedButton>().Button = &toolkit;
  auto& click = rt.gameObject().AddComponent<MButton_Click>();
  auto& label = ui_nodes::Stretch("Label", rt);
  ui_nodes::AddText(label, 56, {1, 1, 1, 1}).fontStyle = engine::ui::FontBold;
  EventTerm(label, NextTerm);
  return click;
}

// The parts of a panel that the screen's fields need, as non-owning pointers into the tree being
// built.
struct EventPanel {
  engine::GameObject* panel;
  engine::ui::Text* content;
  engine::ui::Text* values;
  MButton_Click* button;
};

// A panel in the lower part of the card: the impact's heading in its colour, the event's text, its values
// and the close button.
EventPanel Panel(const char* name, engine::RectTransform& card, engine::Color colour,
                 const char* headingTerm) {
  auto& rt = Node(name, card, {0.5f, 0}, {0, 420}, {900, 800});
  Plate(rt, colour);
  // 876 by 776 inside 900 by 800 leaves an edge of 12 units on each side in the panel's colour.
  Plate(Node("Inner", rt, {0.5f, 0.5f}, {0, 0}, {876, 776}), kCard);
  auto& heading = Node("Heading", rt, {0.5f, 1}, {0, -70}, {840, 90});
  ui_nodes::AddText(heading, 64, colour).fontStyle = engine::ui::FontBold;
  EventTerm(heading, headingTerm);
  // Positions are box centres. Measured from the bottom of the 800 high panel, the button covers
  // 40 to 180, the values 215 to 325, this text 350 to 670 and the heading 685 to 775. Making one
  // box taller means moving its neighbours.
  auto& content = ui_nodes::Label("Content", rt, {0.5f, 1}, {0.5f, 1}, {0, -290}, {820, 320}, 46, kInk);
  auto& values = ui_nodes::Label("Values", rt, {0.5f, 0}, {0.5f, 0}, {0, 270}, {820, 110}, 60, kInk);
  return {&rt.gameObject(), &content, &values, &NextButton(rt, colour)};
}

}  // namespace

engine::Template MakeScreen() {
  return engine::Template(
      ScreenTemplate,
      [](engine::GameObject& root) {
        EventCanvas(root);
        engine::ui::Image* background = nullptr;
        auto& content = DimmedContent(root, background);
        auto& card = Node("Card", content, {0.5f, 0.5f}, {0, 0}, {960, 1500});
        Plate(card, kCard, true);

        // The frame covers 920 to 1480 of the card's height of 1500, measured from the bottom, and
        // the panels 20 to 820, so picture and panel don't overlap.
        auto& frame = Node("PictureFrame", card, {0.5f, 1}, {0, -300}, {560, 560});
        Plate(frame, kPictureGround);
        auto& picture = Node("Picture", frame, {0.5f, 0.5f}, {0, 0}, {520, 520});
        auto& image = Plate(picture, {1, 1, 1, 1});
        image.preserveAspect = true;
        // Off until there is a sprite, the same state that SetImage gives for a null one.
        picture.gameObject().SetActive(false);

        const EventPanel good = Panel("GoodPanel", card, kGood, GoodTerm);
        const EventPanel bad = Panel("BadPanel", card, kBad, BadTerm);
        // Both panels lie in the same place, so just one may be active. DrawTexts sets the pair
        // again on each draw.
        bad.panel->SetActive(false);

        // The fields are filled after AddComponent returns, so the component must not need them
        // while it is being added.
        auto& screen = root.AddComponent<GameEventScreen>();
        screen.contentRootT = &content;
        // The screen loads its images database through this reference and releases the same one,
        // so it must not change while the screen holds a database.
        screen._gameEventImagesAssetRef = AssetReference(ImagesReference);
        screen._goodPanel = good.panel;
        screen._goodContentText = good.content;
        screen._goodValuesText = good.values;
        screen._badPanel = bad.panel;
        screen._badContentText = bad.content;
        screen._badValuesText = bad.values;
        screen._contentImage = &image;
        screen._goodButton = good.button;
        screen._badButton = bad.button;
      },
      true);
}

engine::Template MakeWindow() {
  return engine::Template(
      WindowTemplate,
      [](engine::GameObject& root) {
        EventCanvas(root);
        engine::ui::Image* background = nullptr;
        auto& content = DimmedContent(root, background);
        background->gameObject().AddComponent<UIEventsListener>();
        auto& card = Node("Card", content, {0.5f, 0.5f}, {0, 0}, {900, 760});
        // The card takes taps itself, so a tap inside it doesn't reach the listener on the
        // background.
        Plate(card, kCard, true);
        auto& status = ui_nodes::Label("Status", card, {0.5f, 1}, {0.5f, 1}, {0, -70}, {820, 90}, 60, kInk);
        status.fontStyle = engine::ui::FontBold;
        auto& line = Plate(Node("Line", card, {0.5f, 1}, {0, -130}, {820, 10}), kGood);
        auto& name = ui_nodes::Label("Name", card, {0.5f, 1}, {0.5f, 1}, {0, -220}, {820, 120}, 48, kInk);
        auto& description =
            ui_nodes::Label("Description", card, {0.5f, 1}, {0.5f, 1}, {0, -420}, {820, 240}, 40, kInk);
        auto& values = ui_nodes::Label("Values", card, {0.5f, 0}, {0.5f, 0}, {0, 110}, {820, 110}, 56, kInk);

        auto& window = root.AddComponent<GameEventWindowViews>();
        window.contentRootT = &content;
        window.backgroundImage = background;
        window.statusText = &status;
        window.lineImage = &line;
        window.nameText = &name;
        window.descriptionText = &description;
        window.valuesText = &values;
      },
      true);
}

void Register() {
  engine::Templates::Register(ScreenTemplate, MakeScreen());
  engine::Templates::Register(WindowTemplate, MakeWindow());
}

}  // namespace GameEventViews
