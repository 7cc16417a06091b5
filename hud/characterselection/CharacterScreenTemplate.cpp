/*
 * Builds the object tree of the character choice screen in code and registers it as a template.
 * The tree is a backdrop with a title, a carousel area, the hero's name and description, a row of
 * markers and three buttons. The visible parts are created first, then the screen component is
 * added and pointed at them together with its curves, colours and portraits. The portrait and the
 * marker are inactive patterns that the screen takes as prefabs.
 */
#include "board/IHeroStorage.h"
#include "characters/IDromakLocalizationProvider.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "hud/characterselection/CharacterScreen.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"
#include "ui/qa/QaId.h"
#include "ui/screens/HeroSelectDrawer.h"

namespace CharacterSelection {

namespace {

using ui_nodes::Node;

// Over the boot's load screen, its dimming and the overlay (the first dialogue waits behind the choice);
// below the modal popups.
constexpr int kSortingOrder = 1050;
// Sets how many portraits are loaded, and with that the ids a player can choose: 3 gives ids 0 to
// 2. Raising it needs a sprite named for each new index.
constexpr int kHeroCount = 3;
constexpr engine::Color kBackdrop{0.09f, 0.08f, 0.1f, 1};
constexpr engine::Color kPaper{0.96f, 0.93f, 0.86f, 1};
constexpr engine::Color kConfirm{0.34f, 0.6f, 0.32f, 1};
constexpr engine::Color kScroll{0.29f, 0.47f, 0.66f, 1};

// Makes a coloured plate with a click component and one text stretched over it. A non-null term
// wins and the caption is then ignored; a caption is needed only when term is null, as with the
// "<" and ">" buttons. The QA tag is built from the node name, so renaming "Confirm" also changes
// "character_Confirm".
MButton_Click& Button(engine::Transform& parent, const std::string& name, engine::Vector2 position,
                      engine::Vector2 size, engine::Color face, const char* term, const char* caption) {
  auto& rt = Node(name, parent, {0.5f, 0}, position, size);
  ui_nodes::Plate(rt, face, true);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  QA_TRACE(QaId::Tag(&button, "character_" + name));
  auto& label = Node("Label", rt, {0, 0}, {1, 1}, {}, {});
  auto& text = ui_nodes::AddText(label, 56, {1, 1, 1, 1});
  text.fontStyle = engine::ui::FontBold | engine::ui::FontUpperCase;
  if (term)
    ui_nodes::Term(label, term);
  else
    text.SetText(caption);
  return button;
}

engine::Template MakeScreen() {
  return engine::Template(
      CharacterScreen::TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        ui_nodes::Plate(content, kBackdrop, true);

        auto& title = Node("Title", content, {0.5f, 1}, {0, -200}, {1000, 120});
        ui_nodes::AddText(title, 68, kPaper).fontStyle = engine::ui::FontBold | engine::ui::FontUpperCase;
        ui_nodes::Term(title, "Main/character_select.title");

        // The carousel: the portraits are laid out by the screen every frame around the centre.
        auto& carousel = Node("Carousel", content, {0.5f, 0.5f}, {0, 180}, {1080, 700});
        // The portrait template stands beside the carousel, so the portraits are the carousel's only children.
        auto& portraitRt = Node("Portrait", content, {0.5f, 0.5f}, {0, 180}, {420, 560});
        auto& portraitImage = portraitRt.gameObject().AddComponent<engine::ui::Image>();
        // Fits a sprite of another shape inside the 420 by 560 box without stretching it.
        portraitImage.preserveAspect = true;
        // Portraits take no pointer hits, so one that overlaps a control does not swallow its
        // taps.
        portraitImage.raycastTarget = false;
        auto& portrait = portraitRt.gameObject().AddComponent<HeroSelectDrawer>();
        portrait.rootT = &portraitRt;
        portrait.image = &portraitImage;
        // The pattern itself must not be drawn; it would stand as an extra portrait in the middle
        // of the carousel.
        portraitRt.gameObject().SetActive(false);

        auto& name = Node("HeroName", content, {0.5f, 0.5f}, {0, -200}, {1000, 100});
        auto& nameText = ui_nodes::AddText(name, 72, kPaper);
        nameText.fontStyle = engine::ui::FontBold;
        auto& description = Node("HeroDescription", content, {0.5f, 0.5f}, {0, -330}, {900, 160});
        auto& descriptionText = ui_nodes::AddText(description, 40, kPaper);
        descriptionText.enableWordWrapping = true;

        // One marker per hero in a row; the selected one is opaque.
        auto& markers = Node("Markers", content, {0.5f, 0.5f}, {0, -460}, {400, 40});
        auto& row = markers.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
        row.spacing = 24;
        row.childAlignment = engine::ui::TextAnchor::MiddleCenter;
        // The row only places the markers and leaves them at their own size. Three markers of 36
        // with two gaps of 24 take 156 of the 400 available.
        row.childControlWidth = row.childControlHeight = false;
        row.childForceExpandWidth = row.childForceExpandHeight = false;
        // Parented to the content and not to the row, so the layout group does not count the
        // pattern as one of the heroes' markers.
        auto& markerRt = Node("Marker", content, {0.5f, 0.5f}, {0, 0}, {36, 36});
        auto& marker = ui_nodes::Plate(markerRt, kPaper);
        markerRt.gameObject().SetActive(false);

        // The two scroll buttons mirror each other at 400 either side of the middle, well above
        // the confirm button.
        auto& back = Button(content, "ScrollBack", {-400, 1100}, {160, 160}, kScroll, nullptr, "<");
        auto& forward = Button(content, "ScrollForward", {400, 1100}, {160, 160}, kScroll, nullptr, ">");
        auto& confirm = Button(content, "Confirm", {0, 260}, {560, 170}, kConfirm, "Main/character_select.confirm",
                               nullptr);

        auto& choiceLabel = confirm.gameObject().AddComponent<HeroChoiceLabel>();
        // Finds the label that Button has just created under the confirm button, so this must come
        // after that call.
        choiceLabel.buttonText = confirm.gameObject().GetComponentInChildren<engine::ui::Text>(true);
        // The same text object the screen writes the hero's name to, so the label follows the
        // carousel without being told of a change.
        choiceLabel.heroNameText = &nameText;

        // Sits on the root, while only the content below it is switched off, so hiding the content
        // does not deactivate the object that carries the screen.
        auto& screen = root.AddComponent<CharacterScreen>();
        screen.contentRootT = &content;
        screen.heroNameText = &nameText;
        screen.heroDescrText = &descriptionText;
        screen.confirmButton = &confirm;
        // The order must match the screen's scrollDirections: index 0 goes with -1 and index 1
        // with 1.
        screen.scrollButtons = {&back, &forward};
        screen.drawerPrefab = &portrait;
        screen.choicePlaneContainer = &markers;
        screen.choicePlanePrefab = &marker;
        screen.characterDrawerContainerT = &carousel;
        // Portraits are 420 wide but stand only 200 apart, so neighbours overlap and the order in
        // which they are drawn matters.
        screen.itemsDistance = 200;
        screen.posY = 0;
        // Full size at the centre, smaller towards the edges; a light pulse only near the centre.
        screen.scaleCurve = engine::AnimationCurve({{0, 0.55f}, {0.5f, 1}, {1, 0.55f}});
        screen.bobAnimationForceCurve = engine::AnimationCurve({{0, 0}, {0.5f, 0.04f}, {1, 0}});
        screen.bobForce = 1;
        screen.bobDuration = 1;
        // Colour keys come first, then alpha keys. The tint goes from grey at 0 to white at 0.5
        // and back to grey at 1, in step with the scale curve, while alpha stays 1 so side
        // portraits darken but do not fade.
        screen.gradient.SetKeys({{{0.35f, 0.35f, 0.4f, 1}, 0}, {{1, 1, 1, 1}, 0.5f}, {{0.35f, 0.35f, 0.4f, 1}, 1}},
                                {{1, 0}, {1, 1}});
        // The index in the sprite name becomes the position in heroIcons and so the character id:
        // "portrait_hero_1" is id 1. Changing the order would change which hero a stored id means.
        for (int i = 0; i < kHeroCount; ++i)
          screen.heroIcons.push_back(engine::Sprites::Get("portrait_hero_" + std::to_string(i)));
        // The content starts hidden, so a freshly loaded screen stays unseen until it is shown.
        content.gameObject().SetActive(false);
      },
      true);
}

}  // namespace

// The registry key and the template's own name come from the same constant, so they cannot drift
// apart.
void RegisterCharacterScreenTemplate() { engine::Templates::Register(CharacterScreen::TemplateName, MakeScreen()); }

}  // namespace CharacterSelection
