/*
 * Checks the popups that present a fight's result and its trophy, from the call on the popup down
 * to the texts drawn by the router's subviews. A stub view provider hands the popups one router,
 * and the tests look up the matching subview in that router to read what was drawn. Showing and
 * hiding return tasks, so a test starts one, runs the harness for long enough and only then checks
 * the outcome. Later tests cover the continue button, the provider that loads the popup, and the
 * trophy's lines with and without goods data.
 */
#include "economy/presentation/FightPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/MFormat.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IGoodsController.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/FightEndSubview.h"
#include "economy/presentation/FightEndWindowView.h"
#include "economy/presentation/FightPopupTemplates.h"
#include "economy/presentation/FightTrophyPopup.h"
#include "economy/presentation/ItemFlexView.h"
#include "economy/presentation/ItemViewTemplates.h"
#include "economy/presentation/LootViewRouter.h"
#include "economy/presentation/LootViewRouterTemplate.h"
#include "economy/presentation/TrophySubview.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/liveops/pvp/IPvpVisuals.h"
#include "fight/TrophyData.h"
#include "tests/support/Harness.h"
#include "ui/ColorPresetBundle.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemAmountView.h"

namespace fight_popup_tests {

constexpr double kStep = 0.02;

// Hands out the shipped router and whichever popup it was given; counts the popup requests.
class Views final : public IViewProvider {
 public:
  // Both pointers are set by the tests and not owned; left null, they stand for a view that cannot
  // be found.
  LootViewRouter* router = nullptr;
  FightPopup* popup = nullptr;
  int popupRequests = 0;

 protected:
  // Answers with an already completed task, and with null for any other type, so no waiting comes
  // from this stub.
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    engine::Component* view = nullptr;
    if (request.id.type == typeid(LootViewRouter)) view = router;
    if (request.id.type == typeid(FightPopup)) {
      ++popupRequests;
      view = popup;
    }
    return engine::Task<engine::Component*>::FromResult(view);
  }
  // The reference is ignored: both ways of asking lead to the same views and the same count.
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  // Never reports a cached view, so a caller that asks only once must be keeping the view itself.
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// Knows one goods kind, "beer", drawn with icon 7.
class Goods final : public IGoodsController {
 public:
  // An unknown id gives null, which is how the trophy test gets its "caviar" case.
  std::shared_ptr<const GoodInfo> GetGood(std::string_view id) const override {
    if (id != "beer") return nullptr;
    auto good = std::make_shared<GoodInfo>();
    good->goodID = "beer";
    good->iconID = 7;
    return good;
  }
  std::shared_ptr<const GoodInfo> GetRandomGood() const override { return nullptr; }
  GoodInfoList GetMapGoodInfos(std::int32_t) const override { return {}; }
  GoodInfoList GetMapGoodInfos() const override { return {}; }
};

// Returns the first view of type T, or null if the router has none. The router keeps ownership.
template <class T>
T* Find(LootViewRouter& router) {
  for (const auto& view : router._lootViews)
    if (auto* typed = dynamic_cast<T*>(view.get())) return typed;
  return nullptr;
}

// `name` selects the sprite as well as naming the item. `amount` is ready-made text, to which the
// tile adds an "x": "40" is shown as "x40".
std::shared_ptr<const ItemCommonVisualData> Reward(const char* name, EItemType type, const char* amount) {
  auto icons = std::make_shared<IconMap>(IconMap{{EItemSize::Default, engine::Sprites::Get(name)}});
  return std::make_shared<ItemCommonVisualData>(name, amount, icons, type);
}

class FightPopupTest : public ::testing::Test {
 protected:
  FightPopupTest() : h(kStep) {
    h.Boot();
    // The item templates are registered before the router is built.
    ItemViewTemplates::Register();
    views->router = engine::Instantiate(LootViewRouterTemplate::Make()).GetComponent<LootViewRouter>();
    popup = engine::Instantiate(FightPopupTemplates::MakeFightPopup()).GetComponent<FightPopup>();
    // The popup gets the provider before the provider knows the popup; that works because the
    // provider is shared and `views->popup` is read only when a request comes.
    popup->Construct(views);
    views->popup = popup;
  }

  // The amount texts of the reward tiles the fight end window shows, in order.
  std::vector<std::string> RewardAmounts() const {
    std::vector<std::string> amounts;
    auto* subview = Find<FightEndSubview>(*views->router);
    const auto& grid = subview->fightEndWindowView->complexItemView;
    // Looks at the whole parent chain, so tiles left in a grid whose window is closed do not count
    // as shown.
    if (!grid->gameObject().activeInHierarchy()) return amounts;
    for (const auto& tile : grid->ItemTransforms())
      if (auto* flex = tile->gameObject().GetComponent<ItemFlexView>())
        amounts.push_back(flex->_amountView->_amountRange->text());
    return amounts;
  }

  testing_support::Harness h;
  // Shared with the popup, so a test can put in another router and the popup's next request gets
  // it.
  std::shared_ptr<Views> views = std::make_shared<Views>();
  FightPopup* popup = nullptr;
};

// The shipped popup starts hidden with both buttons; a fight's result shows through the router's fight-end
// subview with one tile per reward, and a second result after a hide shows only its own rewards.
TEST_F(FightPopupTest, AResultShowsItsRewardsThroughTheFightEndSubview) {
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->CloseButton);
  ASSERT_TRUE(popup->CloseEndButton);
  EXPECT_FALSE(popup->gameObject().activeSelf());

  // Show and Hide are called through the interface, as a caller holding only the provider's result
  // would do.
  IFightResultPopup& result = *popup;
  FightData won;
  won.result = EFightResult::Victory;
  ResultViewData titles;
  titles.LocalizedUpTitle = "FIGHT RESULT";
  titles.LocalizedDownTitle = "Victory!";
  engine::Task<> shown = result.Show(won,
                                     {Reward("RUB", EItemType::RUB, "1 200"), Reward("Good_7", EItemType::Goods, "40"),
                                      Reward("Authority", EItemType::Authority, "12")},
                                     titles);
  // The end window's story runs before the rewards come in.
  h.RunFor(3);
  // Checked before anything is read from the screen: the show has to be over for the tiles to be
  // complete.
  EXPECT_TRUE(shown.IsSucceeded());
  EXPECT_TRUE(popup->gameObject().activeSelf());
  auto* subview = Find<FightEndSubview>(*views->router);
  ASSERT_EQ(popup->ActiveViews().size(), 1u);
  EXPECT_EQ(popup->ActiveViews().front().get(), subview);
  EXPECT_EQ(subview->_resultView->_titleText->text(), "FIGHT RESULT");
  // The tiles keep the order in which the rewards were passed, whatever their type.
  EXPECT_EQ(RewardAmounts(), (std::vector<std::string>{"x1 200", "x40", "x12"}));

  engine::Task<> hidden = result.Hide();
  h.RunFor(1);
  EXPECT_TRUE(hidden.IsSucceeded());
  EXPECT_FALSE(popup->gameObject().activeSelf());
  // The same popup and router are used again without a reset, so tiles left over from the victory
  // would turn up in the second check.
  FightData lost;
  lost.result = EFightResult::Defeat;
  engine::Task<> again = result.Show(lost, {}, titles);
  h.RunFor(3);
  EXPECT_TRUE(again.IsSucceeded());
  EXPECT_TRUE(RewardAmounts().empty()) << "a defeat without rewards keeps none of the victory's tiles";
}

// With PvP's end panel registered, the fight end window carries it hidden: a PvP result, won or lost, ends on
// it in place of the squad, while any other fight never shows it. The popup hands the window out as the view
// of the fight's end state, which holds the panel.
TEST_F(FightPopupTest, APvpResultEndsOnTheEndPanelInPlaceOfTheSquad) {
  // Registration has to come before the router is built. The fixture's router was made without
  // this template, so a second one is made and takes its place in the provider.
  engine::Templates::Register(IPvpFightVisualProvider::EndAnimationTemplate,
                              engine::Template("EndPanel", [](engine::GameObject&) {}, true));
  views->router = engine::Instantiate(LootViewRouterTemplate::Make()).GetComponent<LootViewRouter>();
  IFightResultPopup& result = *popup;
  // Asked for before any show, so the window must be available while the popup is still closed.
  engine::Task<engine::GameObject*> stateView = result.EndStateViewAsync();
  h.RunFrames(1);
  ASSERT_TRUE(stateView.IsSucceeded());
  FightEndWindowView* window = Find<FightEndSubview>(*views->router)->fightEndWindowView.get();
  ASSERT_TRUE(window && window->endAnimationRoot);
  EXPECT_EQ(stateView.Result(), &window->gameObject());
  EXPECT_EQ(window->endAnimationRoot->transform().parent(), &window->transform());

  // One window goes through all three fights. The plain attack comes last, so a panel left on by
  // the PvP fights before it would be caught.
  for (const auto& [type, outcome, panel] : {std::tuple{EFightType::Pvp, EFightResult::Victory, true},
                                             std::tuple{EFightType::Pvp, EFightResult::Defeat, true},
                                             std::tuple{EFightType::Attack, EFightResult::Victory, false}}) {
    SCOPED_TRACE(engine::Enum::ToString(type) + " " + engine::Enum::ToString(outcome));
    FightData fight;
    fight.result = outcome;
    fight.mobData.type = type;
    engine::Task<> shown = result.Show(fight, {}, ResultViewData{});
    // One frame is 0.02 s, far too short for the story to have ended.
    h.RunFrames(1);
    EXPECT_FALSE(window->endAnimationRoot->activeSelf()) << "hidden while the squad's story plays";
    h.RunFor(4);
    EXPECT_TRUE(shown.IsSucceeded());
    // The panel is checked through its parents, so the window has to be open as well. With no
    // rewards passed, the plain victory ends with the squad still on screen, which is why the row
    // is the opposite of the panel.
    EXPECT_EQ(window->endAnimationRoot->activeInHierarchy(), panel);
    EXPECT_EQ(window->dromakRow->activeSelf(), !panel);
    // Each fight is closed and given a second to finish before the next one opens.
    engine::Task<> hidden = result.Hide();
    h.RunFor(1);
  }
}

// The continue button: hidden with the close button, shown alone, active and enabled only while shown,
// its clicks are the popup's continue clicks, and the result's style colours it.
TEST_F(FightPopupTest, TheContinueButtonShowsHidesClicksAndTakesTheStyle) {
  IFightResultPopup& result = *popup;
  // No show runs in this test, so the popup is switched on by hand; inside a hidden popup the
  // button would never count as active.
  popup->gameObject().SetActive(true);
  // Both buttons are brought up first, so that HideButtons has something to hide.
  popup->CloseButton->Show();
  result.ShowCloseEndButton();
  result.HideButtons();
  EXPECT_FALSE(popup->CloseButton->gameObject().activeSelf());
  EXPECT_FALSE(result.IsCloseEndButtonActiveAndEnabled());
  result.ShowCloseEndButton();
  EXPECT_TRUE(result.IsCloseEndButtonActiveAndEnabled());
  EXPECT_FALSE(popup->CloseButton->gameObject().activeSelf()) << "the close button stays hidden";
  // The button stays visible here and only its enabled state changes, which separates the two
  // halves of the answer.
  popup->CloseEndButton->SetEnabled(false);
  EXPECT_FALSE(result.IsCloseEndButtonActiveAndEnabled()) << "a disabled button";
  popup->CloseEndButton->SetEnabled(true);
  // The button's own flags are untouched, so the false answer can only come from the inactive
  // parent.
  popup->gameObject().SetActive(false);
  EXPECT_FALSE(result.IsCloseEndButtonActiveAndEnabled()) << "a button of a hidden popup";

  int clicks = 0;
  // The lambda refers to a local counter, so clicks may be raised only while this test is running.
  result.CloseEndClicked().Subscribe(this, [&clicks] { ++clicks; });
  popup->CloseEndButton->Clicked.Raise();
  EXPECT_EQ(clicks, 1);

  ElementUIStylePreset style;
  // Two clearly different colours, so swapping box and text would fail the checks below.
  style._presets = {{EElementUI::Main, {1, 1, 0, 1}}, {EElementUI::Button, {0, 0.5f, 0, 1}}};
  popup->ChangeStyle(style);
  EXPECT_EQ(popup->CloseEndButton->_boxImage->color(), (engine::Color{0, 0.5f, 0, 1}));
  EXPECT_EQ(popup->CloseEndButton->_text->color(), (engine::Color{1, 1, 0, 1}));
}

// A popup made without a continue button answers as one whose button is never shown.
TEST_F(FightPopupTest, APopupWithoutAContinueButtonNeverReportsOne) {
  // Built directly instead of from the template, which leaves its button references empty.
  auto& bare = engine::GameObject::CreateUI("Bare").AddComponent<FightPopup>();
  IFightResultPopup& result = bare;
  result.ShowCloseEndButton();
  result.HideButtons();
  EXPECT_FALSE(result.IsCloseEndButtonActiveAndEnabled());
  int clicks = 0;
  // Subscribing must work even without a button behind it; the stream simply stays silent.
  result.CloseEndClicked().Subscribe(this, [&clicks] { ++clicks; });
  EXPECT_EQ(clicks, 0);
}

// The provider loads the popup once and keeps it; it has none to give without a view.
TEST_F(FightPopupTest, TheProviderLoadsThePopupOnceAndKeepsIt) {
  auto provider = std::make_shared<FightPopupProvider>(views);
  engine::Task<IFightResultPopup*> first = provider->GetAsync();
  h.RunFrames(1);
  ASSERT_TRUE(first.IsSucceeded());
  // The cast turns the popup into its interface pointer, so that both sides of the comparison have
  // the same type.
  EXPECT_EQ(first.Result(), static_cast<IFightResultPopup*>(popup));
  // No frame runs before the result is read: once loaded, the popup has to be returned at once.
  engine::Task<IFightResultPopup*> second = provider->GetAsync();
  EXPECT_EQ(second.Result(), static_cast<IFightResultPopup*>(popup));
  EXPECT_EQ(views->popupRequests, 1) << "the loaded popup is kept";

  // This provider has neither router nor popup, so the request completes with null and no error is
  // expected.
  auto none = std::make_shared<Views>();
  auto empty = std::make_shared<FightPopupProvider>(none);
  engine::Task<IFightResultPopup*> missing = empty->GetAsync();
  h.RunFrames(1);
  EXPECT_EQ(missing.Result(), nullptr);
  // Without any view provider the answer must be ready immediately. The popup provider is a
  // temporary, gone by the time the result is read.
  engine::Task<IFightResultPopup*> unbound = std::make_shared<FightPopupProvider>(nullptr)->GetAsync();
  EXPECT_EQ(unbound.Result(), nullptr);
}

// The trophy subview's lines for one show: the trophy and the goods the subview can draw.
struct TrophyCase {
  const char* name;
  CurrencyContainer money;
  const char* goodsID;
  std::int32_t goodsCount;
  bool withGoodsController;
  std::vector<std::string> lines;
  // The exact message expected in the log, or an empty text when the show must log no error at
  // all.
  const char* error;
};

// Skips empty slots and inactive lines, so what it returns is the visible text from top to bottom
// of the list.
std::vector<std::string> LinesOf(const TrophySubview& subview) {
  std::vector<std::string> lines;
  for (const auto& line : subview._trophyDrawers)
    if (line && line->gameObject().activeSelf()) lines.push_back(line->text());
  return lines;
}

TEST_F(FightPopupTest, TheTrophyListsItsNonZeroMoneyThenItsGoods) {
  CurrencyContainer roublesAndNoDollars = CurrencyContainer::RUB(1200);
  // Puts dollars into the container with an amount of 0: the entry exists but must not get a line.
  roublesAndNoDollars.Set(Currency(EItemType::USD, 0));
  // The expected texts are made with the same formatter calls that describe the lines, so a change
  // of number format does not break the cases.
  const std::string roubles = MFormat::CurrencyWithIcon(Currency(EItemType::RUB, 1200), false, false, false);
  const std::string beer = MFormat::GoodsIcon(7, true) + " " + MFormat::SplitThousands(1500, true);
  const std::vector<TrophyCase> cases{
      {"money of two currencies, one 0, and goods", roublesAndNoDollars, "beer", 1500, true, {roubles, beer}, ""},
      {"goods only", CurrencyContainer(), "beer", 1500, true, {beer}, ""},
      {"nothing", CurrencyContainer(), "", 0, true, {}, ""},
      {"goods of an unknown kind", CurrencyContainer::RUB(1200), "caviar", 3, true, {roubles},
       "[TrophySubview] Unknown goods 'caviar': the trophy's goods line is left out."},
      {"no goods controller", CurrencyContainer::RUB(1200), "beer", 3, false, {roubles},
       "[TrophySubview] No goods controller: the trophy's goods line is left out."},
  };
  auto* subview = Find<TrophySubview>(*views->router);
  ASSERT_NE(subview, nullptr);
  for (const TrophyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaced for every case, because the subview is shared and would otherwise keep the
    // controller of the case before.
    subview->_goodsController = c.withGoodsController ? std::make_shared<Goods>() : nullptr;
    TrophyData trophy;
    trophy.money = c.money;
    trophy.goodsID = c.goodsID;
    trophy.goodsCount = c.goodsCount;
    // Opened before the show and renewed for each case, so it holds only the messages of that one
    // show.
    engine::LogCapture logs;
    engine::Task<> shown =
        subview->Show(ResultViewData{}, std::make_shared<TrophyVisual>(std::make_shared<TrophyData>(trophy)));
    h.RunFor(1);
    EXPECT_TRUE(shown.IsSucceeded());
    EXPECT_EQ(LinesOf(*subview), c.lines);
    // Counts all children, hidden ones too: two lines make 3, an empty trophy makes 1. Since the
    // cases share the container, lines that were not removed would push the number up.
    EXPECT_EQ(subview->_trophyContainer->childCount(), static_cast<int>(c.lines.size()) + 1) << "the lines and the hidden template";
    if (*c.error)
      EXPECT_TRUE(logs.Contains(engine::LogType::Error, c.error)) << logs.Dump();
    else
      EXPECT_EQ(logs.Count(engine::LogType::Error), 0u) << logs.Dump();
  }
  // Comparing formatter output with itself would pass even if the icons were missing, so the two
  // texts are checked for their icon names separately. The beer's name follows from icon 7 in the
  // goods stub.
  EXPECT_NE(roubles.find("RUB"), std::string::npos) << roubles;
  EXPECT_NE(beer.find("Good_7"), std::string::npos) << beer;
}

// The trophy popup shows a trophy through the router's trophy subview and closes with its hide.
TEST_F(FightPopupTest, TheTrophyPopupShowsTheTrophySubview) {
  auto* trophyPopup = engine::Instantiate(FightPopupTemplates::MakeFightTrophyPopup()).GetComponent<FightTrophyPopup>();
  ASSERT_NE(trophyPopup, nullptr);
  ASSERT_TRUE(trophyPopup->CloseButton);
  EXPECT_FALSE(trophyPopup->gameObject().activeSelf());
  // The same provider serves this popup: it needs only the router from it.
  trophyPopup->Construct(views);
  auto* subview = Find<TrophySubview>(*views->router);
  subview->_goodsController = std::make_shared<Goods>();
  TrophyData trophy;
  // Money without goods, so exactly one line is expected below.
  trophy.money = CurrencyContainer::RUB(300);
  engine::Task<> shown =
      trophyPopup->Show(std::make_shared<TrophyVisual>(std::make_shared<TrophyData>(trophy)), ResultViewData{}, false);
  h.RunFor(1);
  EXPECT_TRUE(shown.IsSucceeded());
  EXPECT_TRUE(trophyPopup->gameObject().activeSelf());
  ASSERT_EQ(trophyPopup->ActiveViews().size(), 1u);
  EXPECT_EQ(trophyPopup->ActiveViews().front().get(), subview);
  EXPECT_EQ(LinesOf(*subview).size(), 1u);
  // The popup is checked after a second, which leaves time for the closing effects of this mode.
  engine::Task<> hidden = trophyPopup->Hide(EWindowEffectsMode::Default);
  h.RunFor(1);
  EXPECT_FALSE(trophyPopup->gameObject().activeSelf());
}

}  // namespace fight_popup_tests
