#include "economy/presentation/RewardViewInstaller.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "characters/IDromaksController.h"
#include "content/IRemoteAssetsManager.h"
#include "economy/presentation/FightPopup.h"
#include "economy/presentation/FightTrophyPopup.h"
#include "economy/presentation/LootViewRouter.h"
#include "economy/presentation/LootViewRouterTemplate.h"
#include "economy/presentation/PopupDetails.h"
#include "economy/presentation/PopupMediatorView.h"
#include "economy/presentation/ResultView.h"
#include "economy/presentation/RewardPopupViewRegistry.h"
#include "economy/tests/VisualTestSupport.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "startup/ViewProvider.h"
#include "startup/foundation/Initializables.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/DromaksControllerStub.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "ui/ColorPresetBundle.h"
#include "ui/IViewProvider.h"

namespace reward_view_installer_tests {

constexpr double kStep = 0.02;

using Roster = testing_support::DromaksControllerStub;

// The installer over the real view provider and the shipped colour presets, with the content on hold.
class RewardViewInstallerTest : public ::testing::Test {
 protected:
  RewardViewInstallerTest() : h(kStep) {
    h.Boot();
    container.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
    container.Bind<IDromaksController>().FromInstance(roster);
    container.Bind<IDromakTemplatesProvider>().FromInstance(std::make_shared<testing_support::DromakTemplatesStub>());
    container.Bind<IRemoteAssetsManager>().FromInstance(assets);
    container.BindInterfacesTo<ViewProvider>().AsSingle();
    container.Install<RewardViewInstaller>(testing_support::ShippedDataFolder() +
                                           "/content/color_presets.json");
  }
  ~RewardViewInstallerTest() override { container.Dispose(); }

  // What the mediator binding answers now: the view, or none when it cannot resolve.
  PopupMediatorView* ResolveMediator() {
    try {
      return container.Resolve<PopupMediatorView>().get();
    } catch (const engine::di::ResolveError& e) {
      lastError = e.what();
      return nullptr;
    }
  }

  testing_support::Harness h;
  // The content as the catalogue ships it; a load scripted Pending answers when the test completes it.
  std::shared_ptr<VisualTests::ScriptedAssets> assets = [] {
    auto scripted = std::make_shared<VisualTests::ScriptedAssets>();
    scripted->registered = {{"loot_view_router", "LootViewRouter"},
                            {"popup_mediator_view", "PopupMediatorView"},
                            {"fight_popup", "FightPopup"}};
    return scripted;
  }();
  std::shared_ptr<Roster> roster = std::make_shared<Roster>();
  engine::di::Container container;
  std::string lastError;
};

// The shipped presets, the popup details, both view bindings and the registry (also an initialisable)
// resolve; the router comes from the view provider with its subviews.
TEST_F(RewardViewInstallerTest, ItsServicesAndTheRouterResolveThroughTheContainer) {
  const auto presets = container.Resolve<ColorPresetBundle>();
  ASSERT_NE(presets, nullptr);
  EXPECT_TRUE(presets->GetColorScheme(EColorPreset::Positive).has_value());
  const auto details = container.Resolve<IRewardPopupDetails>();
  EXPECT_NE(dynamic_cast<PopupDetails*>(details.get()), nullptr);
  EXPECT_EQ(container.Resolve<IRewardPopupDetails>(), details);
  EXPECT_TRUE(details->CreateRewardViewData(EColorPreset::Gold, "", "").Style) << "over the shipped presets";

  std::map<std::type_index, std::string> bound;
  for (const auto& binding : container.ResolveAll<ViewBinding>())
    bound[binding->ViewType] = binding->Reference.RuntimeKey;
  EXPECT_EQ(bound[typeid(LootViewRouter)], "loot_view_router");
  EXPECT_EQ(bound[typeid(PopupMediatorView)], "popup_mediator_view");
  EXPECT_EQ(bound[typeid(FightPopup)], "fight_popup");
  EXPECT_EQ(bound[typeid(FightTrophyPopup)], "fight_trophy_popup");

  const auto registry = container.Resolve<RewardPopupViewRegistry>();
  bool initialisable = false;
  for (const auto& each : container.ResolveAll<IInitializable>())
    initialisable |= each.get() == registry.get();
  EXPECT_TRUE(initialisable);

  engine::Task<LootViewRouter*> router = container.Resolve<IViewProvider>()->GetAsync<LootViewRouter>();
  ASSERT_TRUE(h.RunUntil([&] { return router.IsCompleted(); }, 60));
  ASSERT_NE(router.Result(), nullptr);
  EXPECT_EQ(router.Result()->_lootViews.size(), 12u);
  EXPECT_EQ(router.Result()->GetComponent<engine::ui::Canvas>()->sortingOrder,
            LootViewRouterTemplate::SortingOrder);
}

// The end of a fight gets the shipped result popup through the provider, over the router's canvas.
TEST_F(RewardViewInstallerTest, TheFightResultPopupComesThroughItsProvider) {
  const auto provider = container.Resolve<IFightResultPopupProvider>();
  ASSERT_NE(dynamic_cast<FightPopupProvider*>(provider.get()), nullptr);
  engine::Task<IFightResultPopup*> popup = provider->GetAsync();
  ASSERT_TRUE(h.RunUntil([&] { return popup.IsCompleted(); }, 60));
  auto* view = dynamic_cast<FightPopup*>(popup.Result());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->CloseButton);
  EXPECT_TRUE(view->CloseEndButton);
  EXPECT_GT(view->GetComponent<engine::ui::Canvas>()->sortingOrder, LootViewRouterTemplate::SortingOrder);
}

// Before its load has ended the mediator does not resolve, at once and without a second load of the view;
// once loaded it resolves to the registry's view on every look-up.
TEST_F(RewardViewInstallerTest, TheMediatorResolvesOnceLoadedAndNeverWaitsBefore) {
  assets->scripts["popup_mediator_view"] = {VisualTests::ScriptedAssets::Outcome::Pending};
  for (const auto& each : container.ResolveAll<IInitializable>()) each->Initialize();
  EXPECT_EQ(assets->loads, (std::map<std::string, int>{{"popup_mediator_view", 1}}));

  EXPECT_EQ(ResolveMediator(), nullptr);
  EXPECT_NE(lastError.find("FromMethod made no"), std::string::npos) << lastError;
  EXPECT_EQ(ResolveMediator(), nullptr) << "nothing is kept from a look-up before the load";
  EXPECT_EQ(assets->loads["popup_mediator_view"], 1) << "look-ups share the load in flight";

  assets->pending.TrySetResult(assets->Asset("popup_mediator_view"));
  h.RunFrames(2);
  PopupMediatorView* view = ResolveMediator();
  ASSERT_NE(view, nullptr) << lastError;
  EXPECT_EQ(view,
            container.Resolve<RewardPopupViewRegistry>()->CachedMediatorInstance(typeid(PopupMediatorView)));
  EXPECT_EQ(ResolveMediator(), view);
  EXPECT_FALSE(view->gameObject().activeSelf()) << "the mediator waits hidden for its first show";
}

// A mediator destroyed after it was handed out is never handed out again: the next look-up starts its load,
// and the one after it finds the new view.
TEST_F(RewardViewInstallerTest, ADestroyedMediatorIsNotHandedOutAgain) {
  for (const auto& each : container.ResolveAll<IInitializable>()) each->Initialize();
  h.RunFrames(2);
  PopupMediatorView* first = ResolveMediator();
  ASSERT_NE(first, nullptr) << lastError;
  engine::Object::Destroy(&first->gameObject());
  h.RunFrames(2);

  EXPECT_EQ(ResolveMediator(), nullptr) << "the look-up starts the view's load again";
  h.RunFrames(2);
  PopupMediatorView* next = ResolveMediator();
  ASSERT_NE(next, nullptr) << lastError;
  EXPECT_EQ(next,
            container.Resolve<RewardPopupViewRegistry>()->CachedMediatorInstance(typeid(PopupMediatorView)));
  EXPECT_EQ(assets->loads, (std::map<std::string, int>{{"popup_mediator_view", 2}}));
}

// The shipped mediator: a hidden canvas above the loot router with its title on a two-layer rhombus and a
// one-second start clip; a show writes and colours the title, paints the layers and hides near the clip's
// end.
TEST(PopupMediatorTemplateTest, TheShippedMediatorBuildsWithItsPartsAndShows) {
  testing_support::Harness h(kStep);
  h.Boot();
  engine::GameObject& go = engine::Instantiate(PopupMediatorView::MakeTemplate());
  auto* view = go.GetComponent<PopupMediatorView>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(go.activeSelf());
  EXPECT_GT(go.GetComponent<engine::ui::Canvas>()->sortingOrder, LootViewRouterTemplate::SortingOrder);
  ASSERT_TRUE(view->_mediatrTitle);
  ASSERT_TRUE(view->_rhombusBackgroundView);
  ASSERT_EQ(view->_rhombusBackgroundView->layerImage1.size(), 1u);
  ASSERT_EQ(view->_rhombusBackgroundView->layerImage2.size(), 1u);
  ASSERT_TRUE(view->_eventStartAnimation);
  ASSERT_NE(view->_eventStartAnimation->clip(), nullptr);
  EXPECT_FLOAT_EQ(view->_eventStartAnimation->clip()->length, 1.0f);

  ResultViewData data;
  data.LocalizedUpTitle = "Round two";
  auto style = std::make_shared<ElementUIStylePreset>();
  style->_presets = {{EElementUI::Label, {1, 1, 0, 1}},
                     {EElementUI::Layer1, {1, 0, 0, 1}},
                     {EElementUI::Layer2, {0, 0, 1, 1}}};
  data.Style = style;
  engine::Task<> show = view->Show(data);
  EXPECT_TRUE(go.activeSelf());
  EXPECT_EQ(view->_mediatrTitle->text(), "Round two");
  EXPECT_EQ(view->_mediatrTitle->color(), (engine::Color{1, 1, 0, 1}));
  EXPECT_EQ(view->_rhombusBackgroundView->layerImage1[0]->color(), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(view->_rhombusBackgroundView->layerImage2[0]->color(), (engine::Color{0, 0, 1, 1}));
  EXPECT_TRUE(view->_eventStartAnimation->isPlaying());
  ASSERT_TRUE(h.RunUntil([&] { return show.IsCompleted(); }, 100));
  EXPECT_TRUE(show.IsSucceeded());
  h.RunFor(0.2);
  EXPECT_FALSE(go.activeSelf());
}

}  // namespace reward_view_installer_tests
