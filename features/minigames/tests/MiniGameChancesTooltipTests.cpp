/*
 * Checks that a controller binds the chances buttons of two mini-game views once the game is
 * ready, and that a click then asks for a tooltip with the right odds. Fixture joins the
 * controller to helpers with fixed behaviour: Views answers its lookups, and Tooltips turns each
 * request into a line of text. A test puts its views into Views, initializes the controller, turns
 * the HUD ready and runs frames, then raises clicks directly on the buttons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Enum.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "features/minigames/MiniGameChancesTooltipController.h"
#include "features/minigames/lottery/LotteryUIView.h"
#include "features/minigames/thimbles/IFormatController.h"
#include "features/minigames/thimbles/IThimbleIconProvider.h"
#include "features/minigames/thimbles/ThimbleBidGameChoiseView.h"
#include "features/minigames/thimbles/ThimbleGameSO.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/Harness.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/ITooltipController.h"

namespace mini_game_chances_tooltip_tests {

using Thimbles_MiniGame::ThimbleBidGameChoiseView;

// Notes each tooltip as "<id> <arguments...>".
class Tooltips final : public ITooltipController {
 public:
  engine::Event<>& OnClosed() override { return closed; }
  void Show(EPlaceHolder id, const std::optional<std::string>&) override { shown.push_back(engine::Enum::ToString(id)); }
  // A place id would add its own part to the line, so an expected text such as LotteryChances 0%
  // 0% also proves that none was passed.
  void Show(EPlaceHolder id, const std::optional<std::string>& placeId,
            const std::vector<engine::Value>& formatArgs) override {
    std::string line = engine::Enum::ToString(id) + (placeId ? " at " + *placeId : "");
    // The invariant culture keeps the text of numbers the same on machines with other regional
    // settings.
    for (const auto& arg : formatArgs) line += " " + arg.ToString(engine::CultureInfo::Invariant());
    shown.push_back(line);
  }
  // This and the next method record nothing, so a controller that switched to them would fail the
  // tests by leaving shown short.
  void ShowLocalized(const std::string&, EPlaceHolder, const std::optional<std::string>&) override {}
  void ShowWithTextId(EPlaceHolder, const std::string&, const std::optional<std::string>&) override {}
  void Hide() override { ++hides; }
  std::vector<std::string> shown;
  int hides = 0;
  engine::Event<> closed;
};

// Hands out the two views it holds, either of them possibly none.
class Views final : public IViewProvider {
 public:
  LotteryUIView* lottery = nullptr;
  ThimbleBidGameChoiseView* thimbles = nullptr;

 protected:
  // Picks the view by the requested type and returns a finished task. Another type, or a view that
  // was not set, gives null, which is how a test plays a missing view.
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    engine::Component* view = nullptr;
    if (request.id.type == typeid(LotteryUIView)) view = lottery;
    if (request.id.type == typeid(ThimbleBidGameChoiseView)) view = thimbles;
    return engine::Task<engine::Component*>::FromResult(view);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  // Nothing is reported as cached, so the controller has to make a request to get a view.
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// A view of type V with a chances button.
template <class V>
V& WithChancesButton(const char* name) {
  auto& object = engine::GameObject::CreateUI(name);
  auto& view = object.AddComponent<V>();
  // Sets this one field by hand; the view's other references stay as AddComponent left them, so a
  // test should not call methods that depend on those.
  view._chancesButton = &engine::GameObject::CreateUI("Chances", &object.transform()).AddComponent<ObservedButton>();
  return view;
}

struct Fixture {
  Fixture() {
    h.Boot();
    controller = std::make_shared<MiniGameChancesTooltipController>(tooltips, views, nullptr, hud);
  }
  // Disposes before the members are destroyed, so the controller shuts down while the harness and
  // the views still exist. The first test has already disposed it by then, so Dispose must bear a
  // second call.
  ~Fixture() { controller->Dispose(); }
  void StartOnceTheGameIsReady() {
    controller->Initialize();
    h.RunFrames(3);
    hud->ready = true;
    h.RunFrames(3);
  }
  testing_support::Harness h;
  std::shared_ptr<Tooltips> tooltips = std::make_shared<Tooltips>();
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<testing_support::ReadyHudStub> hud = std::make_shared<testing_support::ReadyHudStub>();
  std::shared_ptr<MiniGameChancesTooltipController> controller;
};

// Once the game is ready the lottery's chances button shows the lottery chances tooltip with the lottery's
// odds ("0%" for one it lacks), and the thimbles' the thimble chances tooltip with 33 and 67.
TEST(MiniGameChancesTooltipTest, TheChancesButtonsShowTheirOddsOnceTheGameIsReady) {
  Fixture f;
  LotteryUIView& lottery = WithChancesButton<LotteryUIView>("Lottery");
  ThimbleBidGameChoiseView& thimbles = WithChancesButton<ThimbleBidGameChoiseView>("Thimbles");
  f.views->lottery = &lottery;
  f.views->thimbles = &thimbles;
  f.controller->Initialize();
  f.h.RunFrames(3);
  EXPECT_FALSE(f.controller->LotteryBound()) << "nothing is bound before the game is ready";
  f.hud->ready = true;
  f.h.RunFrames(3);
  ASSERT_TRUE(f.controller->LotteryBound() && f.controller->ThimblesBound());

  lottery._chancesButton->Clicked.Raise();
  thimbles._chancesButton->Clicked.Raise();
  // The odds are read at the click and not when the button is bound: the first click, before this
  // call, shows 0% 0%, and the next one shows the new odds without another binding.
  lottery.Initialize("75%", "25%");
  lottery._chancesButton->Clicked.Raise();
  EXPECT_EQ(f.tooltips->shown, (std::vector<std::string>{"LotteryChances 0% 0%", "ThimbleChances 33 67",
                                                         "LotteryChances 75% 25%"}));
  f.controller->Hide();
  EXPECT_EQ(f.tooltips->hides, 1);

  // Disposed, the buttons show nothing.
  f.controller->Dispose();
  lottery._chancesButton->Clicked.Raise();
  thimbles._chancesButton->Clicked.Raise();
  EXPECT_EQ(f.tooltips->shown.size(), 3u);
}

// A missing view, or one without a chances button, leaves its button out and the other bound.
TEST(MiniGameChancesTooltipTest, AMissingViewOrButtonLeavesTheOtherBound) {
  {
    Fixture f;
    ThimbleBidGameChoiseView& thimbles = WithChancesButton<ThimbleBidGameChoiseView>("Thimbles");
    f.views->thimbles = &thimbles;
    f.StartOnceTheGameIsReady();
    EXPECT_FALSE(f.controller->LotteryBound());
    ASSERT_TRUE(f.controller->ThimblesBound());
    thimbles._chancesButton->Clicked.Raise();
    EXPECT_EQ(f.tooltips->shown, std::vector<std::string>{"ThimbleChances 33 67"});
  }
  {
    Fixture f;
    LotteryUIView& lottery = WithChancesButton<LotteryUIView>("Lottery");
    // The component exists but its _chancesButton was not set, unlike the first block, where the
    // lottery view itself is missing.
    auto& bare = engine::GameObject::CreateUI("Thimbles").AddComponent<ThimbleBidGameChoiseView>();
    f.views->lottery = &lottery;
    f.views->thimbles = &bare;
    f.StartOnceTheGameIsReady();
    EXPECT_TRUE(f.controller->LotteryBound());
    EXPECT_FALSE(f.controller->ThimblesBound());
  }
}

}  // namespace mini_game_chances_tooltip_tests
