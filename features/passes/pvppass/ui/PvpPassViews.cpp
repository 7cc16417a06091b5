/*
 * Builds the pass page as a node tree in code and hands the nodes to the view component, which
 * later fills and resizes them. The scrolling content holds the two reward lines, the rail and the
 * bonus block, while the two buttons and the popups hang from the page itself and do not scroll.
 * Heights that depend on the number of levels start at 0 and are set by the view's Draw. The
 * offsets 347.3, 62 and 167 used here repeat the defaults of the view's layout fields, so a change
 * has to be made in both places.
 */
#include "features/passes/pvppass/ui/PvpPassViews.h"

#include "features/passes/pvppass/ui/IPvpPassTabLookup.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "features/passes/calendar/ui/CalendarBonusClaimAllButton.h"
#include "features/passes/dromakpass/ui/DromakPassInfiniteRewardView.h"
#include "features/passes/dromakpass/ui/DromakPassViews.h"
#include "features/passes/pvppass/ui/PvpPassRailPointView.h"
#include "features/passes/pvppass/ui/PvpPassTabView.h"
#include "ui/UINodes.h"
#include "ui/modal/BattlepassPremiumSelectionSubview.h"
#include "ui/modal/BattlepassPremiumSubviewTemplates.h"
#include "ui/modal/BattlepassPremiumUpgradeSubview.h"

namespace PvpPassViews {

namespace {

// Sets the width of the lines, the gap between cells and the view's _cellHeight, so the reward
// cell template has to be this tall for the view's height sums to hold.
constexpr float kPvpPassCell = 150;
constexpr float kPvpPassPoint = 70;
// DrawFooter reads this height back from the block's size when it works out how tall the content
// is.
constexpr float kPvpPassBlock = 220;
const engine::Color kPvpPassLight{1, 1, 1, 1};
const engine::Color kPvpPassGold{1, 0.82f, 0.25f, 1};
const engine::Color kPvpPassGreen{0.3f, 0.75f, 0.35f, 1};
const engine::Color kPvpPassTrack{0.08f, 0.09f, 0.14f, 1};

// A line of cells hanging from the content's top, its header first.
engine::RectTransform& PvpPassLine(const char* name, const char* term, engine::RectTransform& content, float x,
                                   engine::Color color) {
  auto& line = ui_nodes::Node(name, content, {0.5f, 1}, {0.5f, 1}, {x, -347.3f}, {kPvpPassCell + 20, 0});
  // With the pivot at the top, the x and y given above place the line's upper edge and not its
  // middle.
  line.SetPivot({0.5f, 1});
  // The header is 62 high and centred 31 below the line's top, which is the room the view counts
  // as _lineHeaderHeight.
  auto& title = ui_nodes::Node("Header", line, {0.5f, 1}, {0, -31}, {kPvpPassCell + 60, 62});
  ui_nodes::AddText(title, 26, color);
  ui_nodes::Term(title, term);
  auto& cells = ui_nodes::Node("Cells", line, {0, 0}, {1, 1}, {0, -62}, {0, -62});
  auto& column = cells.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  // The gap is 17, so cell tops are 167 apart: 0, 167, 334. That distance has to equal the view's
  // _levelStep.
  column.spacing = 167 - kPvpPassCell;
  column.childAlignment = engine::ui::TextAnchor::UpperCenter;
  // The column only positions its children; they keep the size their template gave them.
  column.childControlWidth = column.childControlHeight = false;
  column.childForceExpandWidth = column.childForceExpandHeight = false;
  // Returns the inner node and not the line, because the view adds cells to what it gets and they
  // must stay out of the header's parent.
  return cells;
}

// Builds the repeatable reward's cell and connects the parts its view component writes to. The
// claim button and the dimming plate go into opposite state lists, so the component can swap one
// for the other.
DromakPassInfiniteRewardView& PvpPassBonus(engine::RectTransform& block) {
  auto& rt = ui_nodes::Node("BonusReward", block, {0.5f, 0.5f}, {0, -20}, {kPvpPassCell, kPvpPassCell});
  auto& bonus = rt.gameObject().AddComponent<DromakPassInfiniteRewardView>();
  ui_nodes::Plate(rt, kPvpPassLight).SetSprite(engine::Sprites::Get("calendar_cell"));
  bonus._rewardIcon = &ui_nodes::Plate(ui_nodes::Node("Icon", rt, {0.5f, 0.5f}, {0, 10}, {90, 90}), kPvpPassLight);
  bonus._countText = &ui_nodes::AddText(ui_nodes::Node("Count", rt, {1, 1}, {-20, -20}, {50, 40}), 26, kPvpPassGold);
  bonus._claimedCountText =
      &ui_nodes::AddText(ui_nodes::Node("Claimed", rt, {0.5f, 0}, {0, -20}, {kPvpPassCell * 2, 30}), 22, kPvpPassLight);
  auto& claim = ui_nodes::Node("ClaimButton", rt, {0.5f, 0}, {0, 26}, {120, 44});
  bonus._claimButton = &ui_nodes::PlainButton(claim, kPvpPassGreen);
  auto& label = ui_nodes::Node("Label", claim, {0.5f, 0.5f}, {0, 0}, {120, 44});
  ui_nodes::AddText(label, 22, kPvpPassLight);
  ui_nodes::Term(label, "Main/claim");
  bonus._activeStateObjects.push_back(&claim.gameObject());
  // As large as the whole cell, so the picture and the count are dimmed together while nothing can
  // be claimed.
  auto& waiting = ui_nodes::Node("Waiting", rt, {0.5f, 0.5f}, {0, 0}, {kPvpPassCell, kPvpPassCell});
  ui_nodes::Plate(waiting, {0, 0, 0, 0.35f});
  bonus._inactiveStateObjects.push_back(&waiting.gameObject());
  return bonus;
}

// Sits to the right of the premium button: the centres are 340 apart and both are 300 wide, which
// leaves a gap of 40.
CalendarBonusClaimAllButton& PvpPassClaimAll(engine::RectTransform& page) {
  auto& rt = ui_nodes::Node("ClaimAllButton", page, {0.5f, 0}, {170, 120}, {300, 100});
  auto& claimAll = rt.gameObject().AddComponent<CalendarBonusClaimAllButton>();
  claimAll._button = &ui_nodes::PlainButton(rt, kPvpPassGreen);
  // Looked up only after the button has been built on this node, since this function adds no image
  // of its own.
  claimAll._image = rt.gameObject().GetComponent<engine::ui::Image>();
  auto& label = ui_nodes::Node("Label", rt, {0.5f, 0.5f}, {0, 0}, {300, 100});
  claimAll._text = &ui_nodes::AddText(label, 30, kPvpPassLight);
  ui_nodes::Term(label, "Main/battlepass.claim_all");
  // The pass has no next-day countdown: while nothing waits, the button shows its caption in that slot.
  auto& idle = ui_nodes::Node("Timer", rt, {0.5f, 0.5f}, {0, 0}, {300, 100});
  claimAll._timerText = &ui_nodes::AddText(idle, 26, kPvpPassLight);
  ui_nodes::Term(idle, "Main/battlepass.claim_all");
  return claimAll;
}

}  // namespace

// The view makes one of these for each level it has to show.
engine::Template MakeRailPoint() {
  return engine::Template(
      RailPointTemplate,
      [](engine::GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({kPvpPassPoint, kPvpPassPoint});
        auto& point = root.AddComponent<PvpPassRailPointView>();
        // The circle and the number start in the component's own not-reached colours, so a new
        // point looks unreached until its first Draw.
        point._circle = &ui_nodes::Plate(rt, point._notReachedColor);
        point._number = &ui_nodes::AddText(ui_nodes::Stretch("Number", rt), 28, point._notReachedTextColor);
      },
      true);
}

engine::Template MakeTab() {
  return engine::Template(
      TabTemplate,
      [](engine::GameObject& root) {
        auto& page = *root.rectTransform();
        auto& view = root.AddComponent<PvpPassTabView>();
        // The lines scroll inside the page, above its two buttons, and show only there.
        auto& scroll = ui_nodes::Node("Scroll", page, {0, 0}, {1, 1}, {0, 190}, {0, 0});
        ui_nodes::Plate(scroll, {1, 1, 1, 0.03f}, true);
        scroll.gameObject().AddComponent<engine::ui::RectMask2D>();
        auto& scrolling = scroll.gameObject().AddComponent<engine::ui::ScrollRect>();
        // Stretched across the scroll area and fixed to its top with no height. DrawFooter sets
        // the height on each draw, and that gives the scroll its range.
        auto& content = ui_nodes::Node("Content", scroll, {0, 1}, {1, 1}, {}, {0, 0});
        content.SetPivot({0.5f, 1});
        scrolling.content = &content;
        scrolling.viewport = &scroll;
        // The page scrolls vertically only.
        scrolling.horizontal = false;
        view._content = &content;

        // One template serves both lines, so free and premium cells are built alike and differ
        // only by what DrawLine gives them.
        const engine::Template cell = DromakPassViews::MakeRewardCell();
        view._freeCellTemplate = cell;
        view._premiumCellTemplate = cell;
        // The view subtracts this from _levelStep to drop the gap after the last cell; a different
        // value would move the bonus block.
        view._cellHeight = kPvpPassCell;
        view._freeContainer = &PvpPassLine("FreeLine", "Main/battlepass.line.free", content, -120, kPvpPassLight);
        view._premiumContainer =
            &PvpPassLine("PremiumLine", "Main/battlepass.line.pass", content, 200, kPvpPassGold);

        auto& rail = ui_nodes::Node("Rail", content, {0.5f, 1}, {0.5f, 1}, {-330, -347.3f}, {kPvpPassPoint, 0});
        // Hung from its top edge like the lines, so the rail grows downwards when DrawRail sets
        // its height.
        rail.SetPivot({0.5f, 1});
        auto& track = ui_nodes::Node("Track", rail, {0.5f, 1}, {0, 0}, {16, 0});
        ui_nodes::Plate(track, kPvpPassTrack);
        view._railTrack = &track;
        // A child of the track, anchored to its middle, so the offset DrawRail computes is
        // relative to the track and not to the rail.
        auto& sliderRect = ui_nodes::Node("Slider", track, {0.5f, 0.5f}, {0, 0}, {16, 0});
        auto& fill = ui_nodes::Node("Fill", sliderRect, {0, 0}, {1, 1}, {}, {});
        ui_nodes::Plate(fill, kPvpPassGold);
        auto& slider = sliderRect.gameObject().AddComponent<engine::ui::Slider>();
        slider.fillRect = &fill;
        // Progress runs down the page with the levels: value 0 is the top of the rail and 1 the
        // bottom.
        slider.direction = engine::ui::Slider::Direction::TopToBottom;
        view._railSlider = &slider;
        auto& points = ui_nodes::Node("Points", rail, {0, 0}, {1, 1}, {0, -62}, {0, -62});
        auto& column = points.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
        column.spacing = 167 - kPvpPassPoint;
        column.padding.top = static_cast<int>((kPvpPassCell - kPvpPassPoint) / 2);
        column.childAlignment = engine::ui::TextAnchor::UpperCenter;
        column.childControlWidth = column.childControlHeight = false;
        column.childForceExpandWidth = column.childForceExpandHeight = false;
        view._railContainer = &rail;
        view._railPointTemplate = MakeRailPoint();

        auto& block = ui_nodes::Node("BonusBlock", content, {0.5f, 1}, {0, 0}, {700, kPvpPassBlock});
        // DrawFooter positions the block by its upper edge, which needs the pivot at the top.
        block.SetPivot({0.5f, 1});
        ui_nodes::Plate(block, {0.12f, 0.14f, 0.24f, 0.9f});
        auto& description = ui_nodes::Node("Description", block, {0.5f, 1}, {0, -24}, {660, 40});
        view._bonusDescription = &ui_nodes::AddText(description, 26, kPvpPassLight);
        view._bonusView = &PvpPassBonus(block);
        view._bonusContainer = &block;

        // Parented to the page, below the scroll area that starts at 190, so the button stays in
        // view while the lines move.
        auto& premium = ui_nodes::Node("PremiumButton", page, {0.5f, 0}, {-170, 120}, {300, 100});
        view._premiumButton = &ui_nodes::PlainButton(premium, kPvpPassGold);
        auto& premiumLabel = ui_nodes::Node("Label", premium, {0.5f, 0.5f}, {0, 0}, {300, 100});
        ui_nodes::AddText(premiumLabel, 30, {0.15f, 0.1f, 0.05f, 1});
        ui_nodes::Term(premiumLabel, "PvP/pvp.pass.buy");
        view._claimAllButton = &PvpPassClaimAll(page);

        // Both popups are made together with the page and switched off once their component has
        // been stored. The view's Draw never opens them; other code reaches them through the
        // view's accessors.
        auto& selection = engine::Instantiate(BattlepassPremiumSubviewTemplates::MakeSelection(), &page);
        view._premiumSelectionView = selection.GetComponent<BattlepassPremiumSelectionSubview>();
        selection.SetActive(false);
        auto& upgrade = engine::Instantiate(BattlepassPremiumSubviewTemplates::MakeUpgrade(), &page);
        view._premiumUpgradeView = upgrade.GetComponent<BattlepassPremiumUpgradeSubview>();
        upgrade.SetActive(false);
      },
      true);
}

// Registers the popup templates along with the page. The rail point is not registered by name
// here, because the page carries its template directly.
void Register() {
  BattlepassPremiumSubviewTemplates::Register();
  engine::Templates::Register(TabTemplate, MakeTab());
}

}  // namespace PvpPassViews

// Searches below the node as well, so a caller may pass a parent of the page.
PvpPassTabView* FindPvpPassTab(engine::GameObject& node) { return node.GetComponentInChildren<PvpPassTabView>(true); }
