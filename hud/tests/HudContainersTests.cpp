/*
 * Builds small UI trees by hand and checks two HUD containers through what they leave behind:
 * sibling order, active flags and local scale. The goods strip is driven by its refresh and by
 * taps on its arrow, the live-ops container by placing, removing and fitting widgets. Child order
 * carries much of the meaning, because both containers arrange siblings, so the helpers read a
 * whole panel as one list that a single comparison can check. The fixture boots the harness before
 * a test body creates objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "tests/support/Harness.h"
#include "hud/UIGoodsContainer.h"
#include "hud/UILiveOpsContainer.h"

namespace hud_containers_tests {

using engine::GameObject;
using engine::Transform;

std::vector<std::string> Children(const Transform& t) {
  std::vector<std::string> names;
  for (int i = 0; i < t.childCount(); ++i) names.push_back(t.GetChild(i).gameObject().name());
  return names;
}

// Reads each child's own flag, not its visibility on screen, so the list still means something
// when the parent itself is inactive, as with a strip that has no drawers.
std::vector<bool> Shown(const Transform& t) {
  std::vector<bool> shown;
  for (int i = 0; i < t.childCount(); ++i) shown.push_back(t.GetChild(i).gameObject().activeSelf());
  return shown;
}

class HudContainersTest : public ::testing::Test {
 protected:
  HudContainersTest() { h.Boot(); }

  // A strip with its arrow and divider, and `drawers` drawers added after them, as the HUD adds them.
  UIGoodsContainer& Strip(int drawers) {
    auto& root = GameObject::CreateUI("Goods");
    // The root stays inactive until the component has its arrow and divider, so activation finds
    // both references already set.
    root.SetActive(false);
    auto& arrow = GameObject::CreateUI("Arrow", &root.transform()).AddComponent<engine::ui::Button>();
    auto& divider = GameObject::CreateUI("Divider", &root.transform()).transform();
    auto& strip = root.AddComponent<UIGoodsContainer>();
    strip._arrowButton = &arrow;
    strip._divider = &divider;
    root.SetActive(true);
    for (int i = 0; i < drawers; ++i) GameObject::CreateUI("D" + std::to_string(i), &root.transform());
    // The drawers were appended behind the arrow and divider; this call has to bring those two
    // back to the end and set the flags.
    strip.Refresh();
    return strip;
  }

  testing_support::Harness h;
};

TEST_F(HudContainersTest, TheGoodsStripShowsItsFirstDrawerAlwaysAndTheOthersOnlyWhileExpanded) {
  struct Case {
    int drawers;
    bool stripShown;
    // Flags follow sibling order after the refresh, so three drawers read D0, D1, D2, Arrow,
    // Divider.
    std::vector<bool> collapsed;  // drawers, arrow, divider
    std::vector<bool> expanded;
  };
  // One drawer leaves nothing to expand, so arrow and divider stay off in both states. With three,
  // the collapsed strip shows D0, arrow and divider, and expanding adds D1 and D2.
  const std::vector<Case> cases = {
      {0, false, {false, false}, {false, false}},
      {1, true, {true, false, false}, {true, false, false}},
      {3, true, {true, false, false, true, true}, {true, true, true, true, true}},
  };
  for (const auto& c : cases) {
    auto& strip = Strip(c.drawers);
    const Transform& t = strip.transform();
    EXPECT_EQ(strip.gameObject().activeSelf(), c.stripShown) << c.drawers;
    EXPECT_EQ(t.GetChild(t.childCount() - 1).gameObject().name(), "Divider");
    EXPECT_EQ(t.GetChild(t.childCount() - 2).gameObject().name(), "Arrow");
    EXPECT_EQ(Shown(t), c.collapsed) << c.drawers;
    EXPECT_FLOAT_EQ(strip._arrowButton->transform().localScale().x, -1);
    // Invoked directly, so it also works in the cases where the arrow is hidden: the strip becomes
    // wide although no flag changes.
    strip._arrowButton->onClick.Invoke();  // a tap on the arrow
    EXPECT_TRUE(strip.IsWide());
    EXPECT_EQ(Shown(t), c.expanded) << c.drawers;
    EXPECT_FLOAT_EQ(strip._arrowButton->transform().localScale().x, 1);
    // The expanded state outlives a refresh.
    GameObject::CreateUI("Later", &strip.transform());
    strip.Refresh();
    EXPECT_TRUE(strip.IsWide());
  }
}

TEST_F(HudContainersTest, LiveOpsWidgetsStandAfterOtherChildrenInAscendingOrderTiesByPlacement) {
  auto& panel = GameObject::CreateUI("Panel");
  GameObject::CreateUI("Own", &panel.transform());
  auto& container = panel.AddComponent<UILiveOpsContainer>();
  auto& first5 = GameObject::CreateUI("first5").transform();
  auto& one = GameObject::CreateUI("one").transform();
  auto& second5 = GameObject::CreateUI("second5").transform();
  container.PlaceWidget(first5, 5);
  container.PlaceWidget(one, 1);
  // Placed as 5, 1, 5: the 1 goes ahead of both, and the second 5 lands behind the first.
  container.PlaceWidget(second5, 5);
  EXPECT_EQ(Children(panel.transform()), (std::vector<std::string>{"Own", "one", "first5", "second5"}));

  // Removing detaches; a widget moved elsewhere meanwhile stays where it is; one never placed is ignored.
  container.RemoveWidget(one);
  EXPECT_EQ(one.parent(), nullptr);
  auto& elsewhere = GameObject::CreateUI("Elsewhere").transform();
  first5.SetParent(&elsewhere, false);
  container.RemoveWidget(first5);
  EXPECT_EQ(first5.parent(), &elsewhere);
  container.RemoveWidget(GameObject::CreateUI("stranger").transform());
  container.PlaceWidget(one, 1);
  // The earlier removal forgot its old place, so it now ranks as the newer of the two 5s and
  // stands behind second5.
  container.PlaceWidget(first5, 5);
  EXPECT_EQ(Children(panel.transform()), (std::vector<std::string>{"Own", "one", "second5", "first5"}));
}

// A column of 500 with gaps of 10: once widgets of 200 no longer fit, the first keeps its size and the ones
// under it shrink together; they grow back when one hides, and stop at half size; the layout stacks them by
// their scaled heights.
TEST_F(HudContainersTest, LiveOpsWidgetsUnderTheFirstShrinkToFitTheColumn) {
  auto& panel = GameObject::CreateUI("Panel");
  panel.rectTransform()->SetSizeDelta({140, 500});
  auto& column = panel.AddComponent<engine::ui::VerticalLayoutGroup>();
  column.spacing = 10;
  column.childControlWidth = column.childControlHeight = false;
  column.childForceExpandWidth = column.childForceExpandHeight = false;
  // Makes the layout count scaled heights, so a widget of 200 at 0.7 takes 140 of the column.
  column.childScaleWidth = column.childScaleHeight = true;
  auto& container = panel.AddComponent<UILiveOpsContainer>();
  std::vector<Transform*> widgets;
  const auto add = [&] {
    auto& widget = GameObject::CreateUI("w" + std::to_string(widgets.size()));
    widget.rectTransform()->SetSizeDelta({140, 200});
    // Equal order values keep the placement order, so an index in widgets is also the sibling
    // index.
    container.PlaceWidget(widget.transform(), 1);
    widgets.push_back(&widget.transform());
  };
  add();
  add();
  // Two widgets need 200 + 10 + 200 = 410, which fits into 500.
  container.FitToHeight();
  EXPECT_FLOAT_EQ(container.FitScale(), 1);
  add();
  container.FitToHeight();
  EXPECT_FLOAT_EQ(container.FitScale(), 0.7f) << "(500 - 2 * 10 - 200) / 400";
  EXPECT_FLOAT_EQ(widgets[0]->localScale().y, 1) << "the first keeps its size";
  for (int i : {1, 2}) EXPECT_FLOAT_EQ(widgets[static_cast<std::size_t>(i)]->localScale().y, 0.7f);
  engine::ui::LayoutRebuilder::Rebuild(*panel.rectTransform());
  // Both widgets have the same size and scale, so the distance between their anchors is one scaled
  // height plus the gap, 150.
  EXPECT_NEAR(widgets[1]->gameObject().rectTransform()->anchoredPosition().y -
                  widgets[2]->gameObject().rectTransform()->anchoredPosition().y,
              0.7f * 200 + 10, 1e-3);

  widgets[2]->gameObject().SetActive(false);
  container.FitToHeight();
  // The hidden widget no longer counts, which brings the need back to 410.
  EXPECT_FLOAT_EQ(container.FitScale(), 1);
  EXPECT_FLOAT_EQ(widgets[2]->localScale().x, 1) << "a hidden widget comes back at the column's scale";

  widgets[2]->gameObject().SetActive(true);
  for (int i = 0; i < 3; ++i) add();
  container.FitToHeight();
  // Six widgets would need (500 - 5 * 10 - 200) / 1000 = 0.25, so the lower limit of 0.5 applies
  // and the stack is allowed to overflow the column.
  EXPECT_FLOAT_EQ(container.FitScale(), 0.5f);
}

}  // namespace hud_containers_tests
