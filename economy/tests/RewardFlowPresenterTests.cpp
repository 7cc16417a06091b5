#include "economy/presentation/RewardFlowPresenter.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ItemRewardFactory.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

namespace reward_flow_presenter_tests {

RewardNodePtr Node(RewardContainerPtr reward, RewardNodeList children = {}) {
  return std::make_shared<RewardNode>(std::move(reward), std::make_shared<RewardNodeList>(std::move(children)));
}
RewardContainerPtr Rub(std::int32_t amount) { return ItemRewardFactory::CreateCurrency(EItemType::RUB, amount); }
RewardContainerPtr Usd(std::int32_t amount) { return ItemRewardFactory::CreateCurrency(EItemType::USD, amount); }
RewardContainerPtr Box(std::string id) {
  return std::make_shared<RewardContainer>(std::move(id), std::vector<std::string>{}, EItemType::Lootbox,
                                           std::nullopt, 1, 1, 1, "", "");
}

// Writes every request as one line: "open", "close", "hide" and "show" with the rewards as id:count.
// Shows end at once unless `holdShows` is set; held shows wait in order until released.
class FakeWindow final : public IRewardWindow {
 public:
  bool IsOpen() const override { return open; }
  void Open() override {
    open = true;
    journal.push_back("open");
  }
  void Close() override {
    open = false;
    journal.push_back("close");
  }
  engine::Task<> Show(RewardContainerList rewards) override {
    std::string line = "show";
    for (const RewardContainerPtr& reward : rewards) line += " " + reward->Id + ":" + std::to_string(reward->CountMin);
    journal.push_back(line);
    if (failShowsAt == ++shows) throw std::runtime_error("window broke");
    if (!holdShows) return engine::CompletedTask();
    held.emplace_back();
    return held.back().Task();
  }
  engine::Task<> Hide() override {
    journal.push_back("hide");
    return engine::CompletedTask();
  }
  void ReleaseOldest() {
    engine::TaskCompletionSource<> oldest = held.front();
    held.pop_front();
    oldest.TrySetResult();
  }

  bool open = false;
  bool holdShows = false;
  int shows = 0;
  int failShowsAt = 0;
  std::deque<engine::TaskCompletionSource<>> held;
  std::vector<std::string> journal;
};

struct Flow {
  std::shared_ptr<FakeWindow> window = std::make_shared<FakeWindow>();
  engine::di::Container container;
  std::shared_ptr<IRewardPopupController> presenter;
  Flow() {
    container.Bind<IRewardWindow>().FromInstance(window);
    container.Bind<IRewardPopupController>().To<RewardFlowPresenter>().AsSingle();
    presenter = container.Resolve<IRewardPopupController>();
  }
  std::string State() const {
    return std::string(presenter->IsShowInProgress() ? "showing" : "idle") +
           (presenter->HasCompletedShowCycle() ? " completed" : "") + (presenter->IsPopupOpened() ? " open" : "");
  }
};

using Journal = std::vector<std::string>;

// Two shows one right after the other, the first with a nested box: the window opens with the first and
// closes once, when the last running show ends; the flags follow the depth, not each show.
TEST(RewardFlowPresenterTest, OverlappingAndNestedShowsOpenTheWindowOnceAndCloseItOnce) {
  Flow flow;
  flow.window->holdShows = true;
  EXPECT_EQ(flow.State(), "idle");

  engine::Task<> first = flow.presenter->Show(Node(Box("Box"), {Node(Rub(10))}));
  EXPECT_EQ(flow.State(), "showing open");
  engine::Task<> second = flow.presenter->Show(Usd(5));
  EXPECT_EQ(flow.State(), "showing open");

  flow.window->ReleaseOldest();  // the closed box: its contents start a nested show
  EXPECT_EQ(flow.State(), "showing open");
  flow.window->ReleaseOldest();  // the second show ends; the nested contents still run
  EXPECT_TRUE(second.IsSucceeded());
  EXPECT_EQ(flow.State(), "showing open");
  flow.window->ReleaseOldest();  // the box's contents
  EXPECT_TRUE(first.IsSucceeded());
  EXPECT_EQ(flow.State(), "idle completed");
  EXPECT_EQ(flow.window->journal,
            (Journal{"open", "show Box:1", "show USD:5", "hide", "show RUB:10", "hide", "hide", "close"}));

  // The next cycle starts with the flag down again and keeps it down when nothing is shown.
  engine::LogCapture log;
  flow.window->journal.clear();
  engine::Task<> onlyExp = flow.presenter->Show(ItemRewardFactory::CreateCurrency(EItemType::Exp, 10));
  EXPECT_TRUE(onlyExp.IsSucceeded());
  EXPECT_EQ(flow.State(), "idle");
  EXPECT_EQ(flow.window->journal, (Journal{"open", "close"}));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "RewardFlowPresenter: nothing to display after filtering"));
}

// Each form of Show against what the window is asked; a missing list starts no cycle at all.
TEST(RewardFlowPresenterTest, TheFourFormsOfShow) {
  struct Case {
    const char* name;
    std::function<engine::Task<>(IRewardPopupController&)> show;
    Journal expected;
  };
  const std::vector<Case> cases = {
      {"node list", [](IRewardPopupController& p) { return p.Show(RewardNodeList{Node(Rub(5)), Node(Usd(2))}); },
       {"open", "show RUB:5 USD:2", "hide", "close"}},
      {"root with a reward", [](IRewardPopupController& p) { return p.Show(Node(Rub(5), {Node(Usd(2))})); },
       {"open", "show RUB:5", "hide", "close"}},
      {"holder root: its children",
       [](IRewardPopupController& p) {
         return p.Show(std::make_shared<RewardNode>(
             std::make_shared<RewardNodeList>(RewardNodeList{Node(Rub(5)), Node(Usd(2))})));
       },
       {"open", "show RUB:5 USD:2", "hide", "close"}},
      {"container list",
       [](IRewardPopupController& p) { return p.Show(std::optional<RewardContainerList>({Rub(5), Rub(7)})); },
       {"open", "show RUB:12", "hide", "close"}},
      {"one container", [](IRewardPopupController& p) { return p.Show(Rub(5)); },
       {"open", "show RUB:5", "hide", "close"}},
      {"missing container list",
       [](IRewardPopupController& p) { return p.Show(std::optional<RewardContainerList>()); }, {}},
  };
  for (const Case& c : cases) {
    Flow flow;
    engine::Task<> show = c.show(*flow.presenter);
    EXPECT_TRUE(show.IsSucceeded()) << c.name;
    EXPECT_EQ(flow.window->journal, c.expected) << c.name;
    EXPECT_EQ(flow.presenter->HasCompletedShowCycle(), !c.expected.empty()) << c.name;
  }
}

TEST(RewardFlowPresenterTest, AnEmptyListWarnsAndOpensAndClosesTheWindowWithNothingShown) {
  Flow flow;
  engine::LogCapture log;
  engine::Task<> show = flow.presenter->Show(RewardNodeList{});
  EXPECT_TRUE(show.IsSucceeded());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "RewardFlowPresenter.Show: empty list"));
  EXPECT_EQ(flow.window->journal, (Journal{"open", "close"}));
  EXPECT_EQ(flow.State(), "idle");
}

// Random wrappers give way to what they drew, also under another wrapper; a wrapper with nothing under it
// vanishes, and a lone lootbox is opened at once without a base window.
TEST(RewardFlowPresenterTest, WrappersExpandAndALoneLootboxOpensWithoutABaseWindow) {
  struct Case {
    const char* name;
    RewardNodeList nodes;
    Journal expected;
  };
  const auto randomCard = [](RewardNodeList children) {
    return Node(ItemRewardFactory::CreateRandomDromak(ERarity::Epic, 1), std::move(children));
  };
  const std::vector<Case> cases = {
      {"random card with its drawn card",
       {randomCard({Node(ItemRewardFactory::CreateConcreteDromak("5", 1))}), Node(Rub(3))},
       {"open", "show RUB:3 5:1", "hide", "close"}},
      {"random under random", {randomCard({randomCard({Node(Usd(4))})})}, {"open", "show USD:4", "hide", "close"}},
      {"random without children", {randomCard({}), Node(Rub(3))}, {"open", "show RUB:3", "hide", "close"}},
      {"a box and its goods and roubles",
       {Node(Box("Box"), {Node(ItemRewardFactory::CreateGoods("Good_1", 2)), Node(Rub(100))})},
       {"open", "show Box:1", "hide", "show RUB:100 Good_1:2", "hide", "close"}},
      {"a box drawn by a random wrapper", {randomCard({Node(Box("Box"))})}, {"open", "show Box:1", "hide", "close"}},
  };
  for (const Case& c : cases) {
    Flow flow;
    engine::Task<> show = flow.presenter->Show(c.nodes);
    EXPECT_TRUE(show.IsSucceeded()) << c.name;
    EXPECT_EQ(flow.window->journal, c.expected) << c.name;
    EXPECT_EQ(flow.State(), "idle completed") << c.name;
  }
}

// Boxes among other rewards are single entries of the base window and open after it, in order; a box
// inside a box is an entry of the outer contents' window, or opens at once as their only content.
TEST(RewardFlowPresenterTest, BoxesOpenAfterTheBaseWindowNestedAsDeepAsTheTree) {
  Flow flow;
  const RewardNodePtr inner = Node(Box("Inner"), {Node(Usd(5))});
  const RewardNodePtr outer = Node(Box("Outer"), {inner, Node(Rub(10))});
  const RewardNodePtr lone = Node(Box("Lone"), {Node(Box("Only"), {Node(Rub(1))})});
  engine::Task<> show = flow.presenter->Show(RewardNodeList{Node(Rub(50)), Node(Rub(30)), outer, lone});
  EXPECT_TRUE(show.IsSucceeded());
  EXPECT_EQ(flow.window->journal,
            (Journal{"open",
                     "show Outer:1 Lone:1 RUB:80", "hide",
                     "show Outer:1", "hide",
                     "show Inner:1 RUB:10", "hide",
                     "show Inner:1", "hide",
                     "show USD:5", "hide",
                     "show Lone:1", "hide",
                     "show Only:1", "hide",
                     "show RUB:1", "hide",
                     "close"}));
  EXPECT_EQ(flow.State(), "idle completed");
}

// A failing window step ends the cycle (depth, flags and window) and reaches the caller; the show's
// remaining steps are skipped, and the next show starts a cycle of its own.
TEST(RewardFlowPresenterTest, AFailingStepEndsTheCycleAndPassesTheFailureOn) {
  Flow flow;
  flow.window->failShowsAt = 2;
  engine::Task<> show = flow.presenter->Show(RewardNodeList{Node(Rub(5)), Node(Box("Box"), {Node(Usd(1))})});
  EXPECT_TRUE(show.IsFailed());
  EXPECT_THROW(show.Result(), std::runtime_error);
  EXPECT_EQ(flow.window->journal, (Journal{"open", "show Box:1 RUB:5", "hide", "show Box:1", "close"}));
  EXPECT_EQ(flow.State(), "idle completed");

  flow.window->journal.clear();
  engine::Task<> next = flow.presenter->Show(Usd(3));
  EXPECT_TRUE(next.IsSucceeded());
  EXPECT_EQ(flow.window->journal, (Journal{"open", "show USD:3", "hide", "close"}));
}

}  // namespace reward_flow_presenter_tests
