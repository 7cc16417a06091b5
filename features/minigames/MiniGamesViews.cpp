/*
 * Builds the mini-games menu in code and registers it as a template under MenuTemplate. The
 * builder makes the node tree from the root down and, as it goes, hands the view on the root the
 * buttons, texts and holders it drives. The view's Hud fields are not set here. The two clips are
 * added under the view's own name constants, which is how its Play calls find them.
 */
#include "features/minigames/MiniGamesViews.h"

#include <memory>
#include <tuple>

#include "board/IBoardHud.h"
#include "engine/Enum.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/minigames/MiniGamesHudUiView.h"
#include "ui/UINodes.h"

namespace MiniGamesViews {

namespace {

// Over the HUD (10), under the world map (14) and the menu layer (20).
constexpr int kMenuSortingOrder = 12;
// Components run from 0 to 1 with opacity last, so kDim is black at 55 percent.
const engine::Color kDim{0, 0, 0, 0.55f};
const engine::Color kPanel{0.16f, 0.12f, 0.24f, 0.96f};
const engine::Color kEntry{0.97f, 0.95f, 0.9f, 1};
const engine::Color kInk{0.12f, 0.13f, 0.16f, 1};
const engine::Color kLight{1, 1, 1, 1};
const engine::Color kClose{0.85f, 0.3f, 0.3f, 1};
const engine::Color kTicketsPlate{0.08f, 0.08f, 0.12f, 0.9f};

// Serves the fixed labels, whose wording comes from a term. The count and the timer use AddText
// directly because the view writes their text at run time.
engine::ui::Text& Caption(engine::RectTransform& rt, float size, engine::Color color, const char* term) {
  auto& text = ui_nodes::AddText(rt, size, color);
  ui_nodes::Term(rt, term);
  return text;
}

// The tickets panel pops in from nothing and shrinks back out.
engine::AnimationClipPtr ScaleClip(const char* name, float from, float to) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  // The clip must end within the view's DisappearFallbackSeconds, or the menu is switched off in
  // the middle of it; 0.25 s of 0.6 s leaves 0.35 s to spare.
  clip->length = 0.25f;
  // Both axes get the same straight line, which keeps the proportions. For the appear clip, 0.2 to
  // 1, the scale halfway at 0.125 s is 0.6.
  for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY})
    clip->curves.push_back({"", axis, engine::AnimationCurve::Linear(0, from, clip->length, to), {}, {}});
  return clip;
}

void BuildTicketsPanel(MiniGamesHudUiView& view, engine::RectTransform& content) {
  auto& panel = ui_nodes::Node("TicketsPanel", content, {0.5f, 0.5f}, {0, 520}, {720, 170});
  ui_nodes::Plate(panel, kTicketsPlate);
  // The animation sits on the tickets panel, so the scaling moves only that panel and its
  // children, not the list of entries.
  auto& animation = panel.gameObject().AddComponent<engine::Animation>();
  animation.AddClip(ScaleClip(MiniGamesHudUiView::AppearClip, 0.2f, 1), MiniGamesHudUiView::AppearClip);
  animation.AddClip(ScaleClip(MiniGamesHudUiView::DisappearClip, 1, 0.2f), MiniGamesHudUiView::DisappearClip);
  view.ticketsAnimation = &animation;

  auto& ticket = ui_nodes::Node("Ticket", panel, {0, 0.5f}, {110, 0}, {150, 88});
  ui_nodes::Plate(ticket, kLight).SetSprite(engine::Sprites::Get("minigames_ticket"));
  Caption(ui_nodes::Node("Label", panel, {0.5f, 0.5f}, {40, 45}, {360, 50}), 34, kLight, "Minigames/menu.tickets");
  view.MinigameTicketsCountText =
      &ui_nodes::AddText(ui_nodes::Node("Count", panel, {0.5f, 0.5f}, {250, 45}, {120, 60}), 48, kLight);

  // The label and the countdown share this node, so ShowTimers hides both through one holder while
  // the ticket count, a child of the panel, stays visible.
  auto& timer = ui_nodes::Node("NextTicket", panel, {0.5f, 0.5f}, {60, -35}, {600, 50});
  Caption(ui_nodes::Node("Label", timer, {0, 0.5f}, {170, 0}, {340, 50}), 28, kLight, "Minigames/menu.next_ticket");
  view.MinigameTicketsTimer =
      &ui_nodes::AddText(ui_nodes::Node("Timer", timer, {1, 0.5f}, {-120, 0}, {220, 50}), 30, kLight);
  view.MinigameTicketsTimerHolder = &timer.gameObject();
}

}  // namespace

engine::Template MakeMenu() {
  return engine::Template(
      MenuTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kMenuSortingOrder);
        auto& view = root.AddComponent<MiniGamesHudUiView>();
        auto& content = ui_nodes::Stretch("Content", root.transform());
        // The dimmed screen takes the taps meant for the board behind it.
        ui_nodes::Plate(content, kDim, true);
        view._canvasGroup = &content.gameObject();

        auto& panel = ui_nodes::Node("Panel", content, {0.5f, 0.5f}, {0, -40}, {860, 900});
        ui_nodes::Plate(panel, kPanel, true);
        Caption(ui_nodes::Node("Title", panel, {0.5f, 1}, {0, -70}, {800, 90}), 56, kLight, "Minigames/menu.title");

        // Counts the rows from the top: the four entries sit at -200, -350, -500 and -650, and a
        // step of 150 for a height of 130 leaves gaps of 20. A fifth would land at -800, on top of
        // the close button, which is 90 above the bottom of the 900 high panel.
        int row = 0;
        for (auto [type, art, term] :
             {std::tuple{EMinigameType::Lottery, "tile_icon_lottery", "Minigames/menu.lottery"},
              std::tuple{EMinigameType::ThimblesNoBid, "tile_icon_thimbles_no_bid", "Minigames/menu.thimbles_no_bid"},
              std::tuple{EMinigameType::ThimblesBid, "tile_icon_thimbles_bid", "Minigames/menu.thimbles_bid"},
              std::tuple{EMinigameType::FortuneWheel, "tile_icon_fortune_wheel", "Minigames/menu.fortune_wheel"}}) {
          auto& entry = ui_nodes::Node(engine::Enum::ToString(type), panel, {0.5f, 1},
                                       {0, -200.0f - 150.0f * static_cast<float>(row++)}, {760, 130});
          MiniGameVariant variant;
          variant.OpenButton = &ui_nodes::PlainButton(entry, kEntry);
          variant.MinigameType = type;
          // Awake adds listeners only for the entries it finds in this list and does so once, so
          // the list has to be complete before Awake runs.
          view._mingameChoiceGroup.push_back(variant);
          ui_nodes::Plate(ui_nodes::Node("Icon", entry, {0, 0.5f}, {75, 0}, {110, 110}), kLight)
              .SetSprite(engine::Sprites::Get(art));
          Caption(ui_nodes::Node("Label", entry, {0.5f, 0.5f}, {60, 0}, {560, 100}), 44, kInk, term);
        }

        auto& close = ui_nodes::Node("CloseButton", panel, {0.5f, 0}, {0, 90}, {420, 110});
        // The view also gives this button to the back key, so Escape and a tap take the same path.
        view._closeButton = &ui_nodes::PlainButton(close, kClose);
        Caption(ui_nodes::Node("Label", close, {0.5f, 0.5f}, {0, 0}, {400, 100}), 44, kLight, "Minigames/menu.close");

        BuildTicketsPanel(view, content);
      },
      true);
}

void Register() {
  engine::Templates::Register(MenuTemplate, MakeMenu());
}

}  // namespace MiniGamesViews
