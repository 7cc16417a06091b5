/*
 * Builds the dailies screen and its task row as node trees in code and registers both as
 * templates. Each builder first creates the nodes and then adds the view component, handing it
 * pointers to the nodes it has to fill or toggle. The screen carries a row template, from which
 * DailiesScreenView::Open makes one row per task. Register has to run before the screen's
 * reference is resolved.
 */
#include "goals/dailies/DailiesScreenViews.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "goals/dailies/DailiesScreenView.h"
#include "goals/dailies/DailyDrawerView.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"

namespace DailiesScreenViews {

namespace {

using ui_nodes::Node;
using ui_nodes::Plate;

// Over the HUD (10), with the quest windows; under the menu layer (20).
constexpr int kDailiesSortingOrder = 15;
// Components run from 0 to 1, the last being opacity: at 0.65 the dim still lets 35 percent of
// what lies behind it through.
const engine::Color kDailiesDim{0, 0, 0, 0.65f};
const engine::Color kDailiesCard{0.97f, 0.95f, 0.9f, 1};
const engine::Color kDailiesRow{0.9f, 0.87f, 0.8f, 1};
const engine::Color kDailiesInk{0.14f, 0.12f, 0.1f, 1};
const engine::Color kDailiesGreen{0.24f, 0.62f, 0.33f, 1};
const engine::Color kDailiesTrack{0.8f, 0.77f, 0.7f, 1};
const engine::Color kDailiesRed{0.85f, 0.3f, 0.28f, 1};

void BuildRow(engine::GameObject& root) {
  auto& rt = *root.rectTransform();
  // The offsets below are fitted to this size. With centred pivots the icon spans 30 to 170
  // across, the texts and the bar 200 to 660, and the button 680 to 860, so a change of width or
  // of one block means checking the others.
  rt.SetSizeDelta({880, 230});
  Plate(rt, kDailiesRow);
  auto& icon = Node("Icon", rt, {0, 0.5f}, {100, 0}, {140, 140});
  auto& iconImage = Plate(icon, {1, 1, 1, 1});
  iconImage.preserveAspect = true;
  // The texts and the bar keep to the space between the icon and the claim button.
  auto& description = ui_nodes::Label("Description", rt, {0, 1}, {0, 1}, {430, -60}, {460, 100}, 34, kDailiesInk);
  description.enableWordWrapping = true;
  // Measured from the row's bottom, the rewards take 15 to 65, the bar 76 to 104 and the
  // description 120 to 220, which leaves the three stacked without overlap.
  auto& barRt = Node("Progress", rt, {0, 0}, {430, 90}, {460, 28});
  Plate(barRt, kDailiesTrack);
  auto& fill = ui_nodes::Stretch("Fill", barRt);
  auto& fillImage = Plate(fill, kDailiesGreen);
  // A filled image draws only the share given by its fill amount, growing sideways here, so
  // progress needs no resizing of the node.
  fillImage.type = engine::ui::Image::Type::Filled;
  fillImage.fillMethod = engine::ui::Image::FillMethod::Horizontal;
  auto& rewardPanel = Node("Rewards", rt, {0, 0}, {430, 40}, {460, 50});
  auto& rewards = ui_nodes::Label("Text", rewardPanel, {0, 0}, {1, 1}, {}, {}, 32, kDailiesInk);
  auto& buttonRt = Node("ClaimButton", rt, {1, 0.5f}, {-110, 0}, {180, 100});
  auto& button = ui_nodes::PlainButton(buttonRt, kDailiesGreen);
  auto& label = ui_nodes::Label("Label", buttonRt, {0, 0}, {1, 1}, {}, {}, 34, {1, 1, 1, 1});
  label.fontStyle = engine::ui::FontBold;
  // Tints the whole row. As a later sibling it is drawn over the icon, texts and button, hence the
  // low opacity.
  auto& done = Node("Done", rt, {0, 0}, {1, 1}, {}, {});
  Plate(done, {0.24f, 0.62f, 0.33f, 0.15f});
  done.gameObject().SetActive(false);
  // Has the same anchor, offset and size as the claim button and comes after it, so it covers the
  // button exactly when active. Like the tint, it starts hidden.
  auto& tick = Node("Claimed", rt, {1, 0.5f}, {-110, 0}, {180, 100});
  Plate(tick, {0.24f, 0.62f, 0.33f, 0.35f});
  auto& tickLabel = ui_nodes::Label("Label", tick, {0, 0}, {1, 1}, {}, {}, 30, kDailiesInk);
  tickLabel.fontStyle = engine::ui::FontBold;
  tick.gameObject().SetActive(false);

  auto& drawer = root.AddComponent<DailyDrawerView>();
  drawer.descText = &description;
  drawer.rewardsText = &rewards;
  drawer.iconImage = &iconImage;
  drawer.progressImage = &fillImage;
  drawer.completeIcon = &tick.gameObject();
  drawer.completeLabel = &tickLabel;
  drawer.completeGroup = &done.gameObject();
  drawer._rewardButton = &button;
  drawer.rewardLabel = &label;
  drawer._rewardPanel = &rewardPanel.gameObject();
}

void BuildScreen(engine::GameObject& root) {
  ui_nodes::ScreenCanvas(root, kDailiesSortingOrder);
  auto& content = ui_nodes::Stretch("Content", root.transform());
  // Handed to the view as contentRootT below. Only this child starts inactive, not the root that
  // carries the view component.
  content.gameObject().SetActive(false);
  // Created before the card, so it is drawn behind it.
  auto& dim = ui_nodes::Stretch("Background", content);
  Plate(dim, kDailiesDim, true);

  auto& card = Node("Card", content, {0.5f, 0.5f}, {0, 0}, {960, 1400});
  Plate(card, kDailiesCard, true);
  auto& title = ui_nodes::Label("Title", card, {0.5f, 1}, {0.5f, 1}, {0, -80}, {700, 100}, 56, kDailiesInk);
  title.fontStyle = engine::ui::FontBold;
  ui_nodes::Term(*title.gameObject().rectTransform(), TitleTerm);
  auto& counter = ui_nodes::Label("Counter", card, {0, 1}, {0, 1}, {160, -180}, {240, 70}, 48, kDailiesInk);
  counter.fontStyle = engine::ui::FontBold;
  auto& timer = ui_nodes::Label("Timer", card, {1, 1}, {1, 1}, {-200, -180}, {320, 70}, 40, kDailiesInk);

  auto& rows = Node("Rows", card, {0.5f, 1}, {0.5f, 1}, {0, -260}, {880, 900});
  // With the pivot on the top edge, the offset of -260 places the top of the list, and rows fill
  // downwards from there. Three rows need 3 * 230 + 2 * 20 = 730 of the 900 units; four would need
  // 980.
  rows.SetPivot({0.5f, 1});
  auto& layout = rows.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  layout.spacing = 20;
  // The layout only positions the rows. With control and expansion off, they keep the 880 by 230
  // set in BuildRow, so that size must be set there.
  layout.childControlWidth = false;
  layout.childControlHeight = false;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;

  auto& complete = Node("Complete", card, {0.5f, 0}, {0, 140}, {700, 110});
  Plate(complete, kDailiesGreen);
  auto& completeText = ui_nodes::Label("Text", complete, {0, 0}, {1, 1}, {}, {}, 44, {1, 1, 1, 1});
  ui_nodes::Term(*completeText.gameObject().rectTransform(), CompleteTerm);
  complete.gameObject().SetActive(false);

  auto& close = Node("CloseButton", card, {1, 1}, {-80, -80}, {110, 110});
  auto& closeFace = Plate(close, kDailiesRed, true);
  auto& closeButton = close.gameObject().AddComponent<MButton_Click>();
  closeButton.buttonFaceImage = &closeFace;
  auto& x = ui_nodes::AddText(Node("X", close, {0.5f, 0.5f}, {0, 0}, {90, 90}), 60, {1, 1, 1, 1});
  x.fontStyle = engine::ui::FontBold;
  x.SetText("X");

  auto& screen = root.AddComponent<DailiesScreenView>();
  screen.contentRootT = &content;
  screen.backButton = &closeButton;
  screen.progressText = &counter;
  screen.remainingTimeText = &timer;
  screen.dailyDrawerContainerT = &rows;
  // The template is made directly instead of being looked up by name, so building the screen does
  // not depend on the row's registration.
  screen.dailyDrawerTemplate = MakeRow();
  screen.completeGroup = &complete.gameObject();
}

}  // namespace

engine::Template MakeRow() { return engine::Template(RowTemplate, BuildRow, true); }

engine::Template MakeScreen() { return engine::Template(ScreenTemplate, BuildScreen, true); }

void Register() {
  engine::Templates::Register(RowTemplate, MakeRow());
  engine::Templates::Register(ScreenTemplate, MakeScreen());
}

}  // namespace DailiesScreenViews
