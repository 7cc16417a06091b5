/*
 * Builds the world-map screen in code and wires every node it needs into the public fields of the
 * components that drive it. MakeScreen sets up the canvas, the input group and GlobalMapUI on the
 * root, then fills one content node by way of the pin, info window and completed-screen builders.
 * Each builder adds its component to a holder node, creates the parts below it and stores their
 * pointers in that component. The screen's content, both windows' contents, the pin template and
 * the close button are left inactive, so nothing of the screen's content shows until it is
 * switched on.
 */
#include "worldmap/globalmap/GlobalMapViews.h"

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"
#include "ui/components/UINotification.h"
#include "ui/drawers/MDrawer.h"
#include "worldmap/areas/AreaBannerDataProvider.h"
#include "worldmap/areas/AreaCompletedInfoScreen.h"
#include "worldmap/areas/AreaDrawer.h"
#include "worldmap/globalmap/AreaInfoWindow.h"
#include "worldmap/globalmap/GlobalMapUI.h"

namespace GlobalMapViews {

namespace {

using ui_nodes::Node;
using ui_nodes::PlainButton;
using ui_nodes::Plate;
using ui_nodes::Term;

// Over the HUD (10), under the granny's window (15) and the menu layer (20).
constexpr int kScreenSortingOrder = 14;
const engine::Color kFrame{0.2f, 0.24f, 0.32f, 1};
const engine::Color kPanel{0.97f, 0.95f, 0.9f, 1};
const engine::Color kInk{0.12f, 0.13f, 0.16f, 1};
const engine::Color kLight{1, 1, 1, 1};
const engine::Color kEnter{0.35f, 0.78f, 0.4f, 1};
const engine::Color kDev{0.55f, 0.57f, 0.6f, 1};
const engine::Color kLocked{0.25f, 0.27f, 0.32f, 1};
const engine::Color kAvailable{0.3f, 0.7f, 0.95f, 1};
const engine::Color kCompleted{0.95f, 0.75f, 0.25f, 1};

// The returned text lets a caller store it in a component field or set it at once; localised
// labels pass their node to Term instead.
engine::ui::Text& Label(engine::RectTransform& rt, int size, engine::Color color,
                        engine::ui::TextAlignment alignment = engine::ui::TextAlignment::Center) {
  return ui_nodes::AddText(rt, static_cast<float>(size), color, alignment);
}

std::shared_ptr<engine::Sprite> Art(const char* name) { return engine::Sprites::Get(name); }

// The windows over the map take taps while the map's own input is off: the screen switches it off for as
// long as one of them is open.
void OwnInput(engine::RectTransform& rt) { rt.gameObject().AddComponent<engine::ui::CanvasGroup>().ignoreParentGroups = true; }

// One look of a pin: a round plate of its colour with the district's name under it.
engine::GameObject& Look(const char* name, engine::RectTransform& pin, engine::Color color, engine::ui::Text** nameText,
                         const char* captionTerm) {
  // Every look stretches over the whole pin, so the four lie on the same spot and the map position
  // belongs to the pin alone.
  auto& look = ui_nodes::Stretch(name, pin);
  Plate(Node("Plate", look, {0.5f, 0.5f}, {0, 20}, {120, 120}), color, false);
  // Caption and name are independent options: the dev look has a caption and no name, the
  // available look a name and no caption, the locked and completed looks have both.
  if (captionTerm) {
    auto& caption = Node("Caption", look, {0.5f, 0.5f}, {0, 20}, {120, 60});
    Label(caption, 26, kLight);
    Term(caption, captionTerm);
  }
  // The name's text is handed back through the pointer, since the function already returns the
  // look's object for the drawer's state field.
  if (nameText) {
    auto& plate = Node("NamePlate", look, {0.5f, 0.5f}, {0, -70}, {260, 56});
    Plate(plate, {0, 0, 0, 0.55f}, false);
    *nameText = &Label(Node("Name", plate, {0.5f, 0.5f}, {0, 0}, {250, 50}), 28, kLight);
  }
  return look.gameObject();
}

// The pin is anchored at {0, 0}, unlike its centred contents, so its position counts from a corner
// of the layer as a screen point does.
AreaDrawer& BuildPin(engine::Transform& parent) {
  auto& pin = Node("AreaDrawer", parent, {0, 0}, {0, 0}, {260, 220});
  // The invisible plate spans the full 260 by 220 and is the face of the button, so the click area
  // stays the same whichever look is shown. The looks' own plates pass false and leave the clicks
  // to it.
  auto& hit = Plate(pin, {0, 0, 0, 0}, true);
  auto& button = pin.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &hit;
  auto& drawer = pin.gameObject().AddComponent<AreaDrawer>();
  drawer._image = &hit;
  drawer._button = &button;
  // Look fills these three in; they must be read only after the calls below.
  engine::ui::Text* lockedName = nullptr;
  engine::ui::Text* availableName = nullptr;
  engine::ui::Text* completedName = nullptr;
  drawer._devState = Look("Dev", pin, kDev, nullptr, "Main/area.soon");
  drawer._lockedState = Look("Locked", pin, kLocked, &lockedName, "Main/area.locked");
  drawer._availableState = Look("Available", pin, kAvailable, &availableName, nullptr);
  drawer._completedState = Look("Completed", pin, kCompleted, &completedName, "Main/area.done");
  drawer._lockedNameText = lockedName;
  drawer._availableNameText = availableName;
  drawer._completedNameText = completedName;
  pin.gameObject().SetActive(false);
  return drawer;
}

// The window component sits on the holder while only the content below it is switched off, so
// hiding the window does not deactivate the object its component lives on. Keep new visible parts
// under the content, or they stay on screen when the window is closed.
AreaInfoWindow& BuildInfoWindow(engine::Transform& parent, const std::shared_ptr<AreaBannerDataProvider>& banners) {
  auto& holder = ui_nodes::Stretch("AreaInfoWindow", parent);
  OwnInput(holder);
  auto& window = holder.gameObject().AddComponent<AreaInfoWindow>();
  auto& content = ui_nodes::Stretch("Content", holder);
  window.contentRootT = &content;
  Plate(content, {0, 0, 0, 0.45f}, true);
  auto& panel = Node("Panel", content, {0.5f, 0.5f}, {0, 0}, {900, 1100});
  Plate(panel, kFrame, true);
  // The inner plate is 28 units smaller than the panel both ways, which leaves a frame of 14 units
  // on each side.
  Plate(Node("Inner", panel, {0.5f, 0.5f}, {0, 0}, {872, 1072}), kPanel, false);
  // Centred at 520 and 90 high, the ribbon reaches from 475 to 565 and so stands 15 units above
  // the panel's top edge at 550.
  auto& ribbon = Node("Ribbon", panel, {0.5f, 0.5f}, {0, 520}, {440, 90});
  window._localizableImage = &Plate(ribbon, kLight, false);
  window._spriteRu = Art("global_map_new_area_ru");
  window._spriteEn = Art("global_map_new_area_en");
  window._nameText = &Label(Node("Name", panel, {0.5f, 0.5f}, {0, 410}, {820, 90}), 60, kInk);
  // The rows are placed by hand and must not run into each other: the name ends at 365, the banner
  // covers 360 down to 40, the description starts at 35 and ends at -115, and the goods start at
  // -140.
  auto& banner = Node("Banner", panel, {0.5f, 0.5f}, {0, 200}, {800, 320});
  window._areaBannerImage = &Plate(banner, kLight, false);
  window._areaBannerDataProvider = banners;
  window._descText = &Label(Node("Description", panel, {0.5f, 0.5f}, {0, -40}, {800, 150}), 34, kInk);

  auto& goods = Node("Goods", panel, {0.5f, 0.5f}, {0, -200}, {800, 120});
  auto& row = goods.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  row.spacing = 16;
  row.childAlignment = engine::ui::TextAnchor::MiddleCenter;
  // The row only positions its children and leaves their size alone, so goods icons stay 110 wide.
  // With 16 between them six icons take 6 * 110 + 5 * 16 = 740 of the 800 units, while seven would
  // need 866.
  row.childControlWidth = row.childControlHeight = false;
  row.childForceExpandWidth = row.childForceExpandHeight = false;
  window._goodsDrawerContainerT = &goods;
  // The icon template is a child of the panel and not of the goods row, so the row holds no child
  // that is not a real goods icon.
  auto& icon = Node("GoodsIcon", panel, {0.5f, 0.5f}, {0, 0}, {110, 110});
  Plate(icon, {0.9f, 0.88f, 0.82f, 1}, false);
  auto& drawer = icon.gameObject().AddComponent<MDrawer>();
  drawer.rootT = &icon;
  drawer.imageArray.emplace_back(Plate(Node("Icon", icon, {0.5f, 0.5f}, {0, 0}, {96, 96}), kLight, false));
  icon.gameObject().SetActive(false);
  window._goodsDrawerPrefab = &drawer;

  auto& enter = Node("EnterButton", panel, {0.5f, 0.5f}, {0, -410}, {460, 150});
  auto& face = Plate(enter, kEnter, true);
  auto& enterButton = enter.gameObject().AddComponent<MButton_Click>();
  enterButton.buttonFaceImage = &face;
  auto& enterLabel = Node("Label", enter, {0.5f, 0.5f}, {0, 0}, {440, 120});
  Label(enterLabel, 56, kInk);
  Term(enterLabel, "Main/area.enter");
  window._enterButton = &enterButton;

  // A 100 unit square centred at {400, 500} ends at {450, 550}, flush with the panel's upper right
  // corner; resizing the panel means moving it too.
  auto& close = Node("CloseButton", panel, {0.5f, 0.5f}, {400, 500}, {100, 100});
  auto& closeFace = Plate(close, {0.85f, 0.3f, 0.3f, 1}, true);
  auto& closeButton = close.gameObject().AddComponent<MButton_Click>();
  closeButton.buttonFaceImage = &closeFace;
  Label(Node("Label", close, {0.5f, 0.5f}, {0, 0}, {100, 100}), 60, kLight).SetText("X");
  window.backButton = &closeButton;
  content.gameObject().SetActive(false);
  return window;
}

// Draws one caption and amount pair. The key covers -390 to 10 and is aligned left, the value
// covers 0 to 380 and is aligned right, so the two texts grow towards each other and long ones
// meet in the middle.
KeyValueDrawerUI& MoneyRow(const char* name, engine::RectTransform& panel, float y) {
  auto& row = Node(name, panel, {0.5f, 0.5f}, {0, y}, {800, 80});
  Plate(row, {0.9f, 0.88f, 0.82f, 1}, false);
  auto& drawer = row.gameObject().AddComponent<KeyValueDrawerUI>();
  drawer.keyText = &Label(Node("Key", row, {0.5f, 0.5f}, {-190, 0}, {400, 70}), 34, kInk, engine::ui::TextAlignment::Left);
  drawer.valueText =
      &Label(Node("Value", row, {0.5f, 0.5f}, {190, 0}, {380, 70}), 38, kInk, engine::ui::TextAlignment::Right);
  return drawer;
}

// Uses the same split into an active holder and a switched-off content as the info window, and the
// same panel size, so both windows sit alike on the map.
AreaCompletedInfoScreen& BuildCompletedScreen(engine::Transform& parent,
                                              const std::shared_ptr<AreaBannerDataProvider>& banners) {
  auto& holder = ui_nodes::Stretch("AreaCompletedInfoScreen", parent);
  OwnInput(holder);
  auto& screen = holder.gameObject().AddComponent<AreaCompletedInfoScreen>();
  auto& content = ui_nodes::Stretch("Content", holder);
  screen.contentRootT = &content;
  auto& background = ui_nodes::Stretch("Background", content);
  // The dimmed background is itself a close button. It is a sibling of the panel and not its
  // parent, so a click on the panel is not passed up to it.
  screen._backgroundCloseButton = &PlainButton(background, {0, 0, 0, 0.45f});
  auto& panel = Node("Panel", content, {0.5f, 0.5f}, {0, 0}, {900, 1100});
  Plate(panel, kFrame, true);
  Plate(Node("Inner", panel, {0.5f, 0.5f}, {0, 0}, {872, 1072}), kPanel, false);
  auto& mini = Node("MiniBanner", panel, {0.5f, 0.5f}, {-300, 510}, {240, 80});
  screen._miniBannerWindowImage = &Plate(mini, kLight, false);
  screen._miniBannerWindowSpriteRu = Art("global_map_mini_banner_ru");
  screen._miniBannerWindowSpriteEn = Art("global_map_mini_banner_en");
  screen._titleText = &Label(Node("Title", panel, {0.5f, 0.5f}, {0, 410}, {820, 90}), 60, kInk);
  auto& banner = Node("Banner", panel, {0.5f, 0.5f}, {0, 200}, {800, 320});
  screen._areaBannerImage = &Plate(banner, kLight, false);
  screen._areaBannerDataProvider = banners;
  auto& stamp = Node("Stamp", panel, {0.5f, 0.5f}, {250, 90}, {300, 90});
  // The stamp is tilted by 12 degrees and built after the banner whose lower right part it
  // overlaps: the banner ends at 40, the untilted stamp covers 45 to 135.
  stamp.SetLocalEulerAngles({0, 0, -12});
  screen._stampImage = &Plate(stamp, kLight, false);
  screen._stampSpriteRu = Art("global_map_stamp_ru");
  screen._stampSpriteEn = Art("global_map_stamp_en");
  screen._areaDescText = &Label(Node("Description", panel, {0.5f, 0.5f}, {0, -60}, {800, 150}), 34, kInk);
  // The rows are 80 high and 100 apart, which leaves a gap of 20 between them.
  screen._moneyDrawerArea = &MoneyRow("MoneyLeft", panel, -220);
  screen._moneyDrawerAll = &MoneyRow("Balance", panel, -320);
  auto& close = Node("CloseButton", panel, {0.5f, 0.5f}, {0, -450}, {400, 120});
  screen._closeButton = &PlainButton(close, kCompleted);
  auto& closeLabel = Node("Label", close, {0.5f, 0.5f}, {0, 0}, {380, 100});
  Label(closeLabel, 48, kInk);
  Term(closeLabel, "Main/area.ok");
  content.gameObject().SetActive(false);
  return screen;
}

}  // namespace

engine::Template MakeScreen() {
  return engine::Template(
      ScreenTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kScreenSortingOrder);
        // EnableInput works on this group; the two windows below ignore it through groups of their
        // own.
        auto& group = root.AddComponent<engine::ui::CanvasGroup>();
        auto& screen = root.AddComponent<GlobalMapUI>();
        screen._canvasGroup = &group;
        auto& content = ui_nodes::Stretch("Content", root.transform());
        screen._root = &content.gameObject();
        // The pins stand at their districts' screen points: an overlay layer without layout.
        auto& pins = ui_nodes::Stretch("Areas", content);
        screen._areaDrawerContainerT = &pins;
        // The template hangs under the content beside the pins' layer, so that layer starts empty
        // and is left to the copies.
        screen._areaDrawerPrefab = &BuildPin(content);

        // Anchored like a pin, so the hero and the districts are placed in the same coordinates.
        // The portrait of 84 inside the token of 130 leaves a rim of 23 units.
        auto& hero = Node("HeroMarker", content, {0, 0}, {0, 0}, {130, 130});
        Plate(hero, kLight, false).SetSprite(Art("global_map_token"));
        screen._heroImage = &Plate(Node("Portrait", hero, {0.5f, 0.5f}, {0, 0}, {84, 84}), kLight, false);
        screen._heroRectT = &hero;

        // The offset counts from the corner at {1, 1}, so the button keeps its distance to that
        // corner on any screen size.
        auto& close = Node("CloseButton", content, {1, 1}, {-90, -220}, {130, 130});
        screen._closeButton = &PlainButton(close, {0.85f, 0.3f, 0.3f, 1});
        Label(Node("Label", close, {0.5f, 0.5f}, {0, 0}, {130, 130}), 72, kLight).SetText("X");
        close.gameObject().SetActive(false);

        // Both windows hold the same provider, which lives as long as either of them keeps its
        // pointer.
        const std::shared_ptr<AreaBannerDataProvider> banners = AreaBannerDataProvider::LoadShipped();
        screen._areaInfoWindow = &BuildInfoWindow(content, banners);
        screen._areaCompletedInfoScreen = &BuildCompletedScreen(content, banners);
        // Only the content is switched off; the root with GlobalMapUI is left as it is, so the
        // component can switch the content on later.
        content.gameObject().SetActive(false);
      },
      true);
}

void Register() { engine::Templates::Register(ScreenTemplate, MakeScreen()); }

}  // namespace GlobalMapViews
