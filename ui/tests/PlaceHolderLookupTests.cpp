/*
 * Checks how requests for a tutorial place find the provider that serves it, and what happens when
 * there is none. Two recording providers, one with data alone and one with focus targets too, are
 * handed to the facade in a single list; the facade keeps a separate route for data and for focus.
 * The bridge forwards to whichever facade is the current process-wide instance, and the installer
 * creates that instance. Failed lookups give an empty optional, so the tests read captured log
 * lines to tell a reported failure from a silent one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "tests/support/Harness.h"
#include "ui/ObservedButton.h"
#include "ui/tutorial/IDynamicTutorialPlaceHolderDataProvider.h"
#include "ui/tutorial/PlaceHolderDataFacade.h"
#include "ui/tutorial/PlaceHolderDataFacadeBridge.h"
#include "ui/tutorial/PlaceHolderInstaller.h"
#include "ui/tutorial/PlaceHolderTargetExtensions.h"

namespace place_holder_lookup_tests {

using engine::LogType;

// A data-only provider that remembers what it was asked and answers a place holder tagged by `tag`.
class DataProvider : public IDynamicPlaceHolderDataProvider {
 public:
  using Interfaces = engine::di::Implements<IDynamicPlaceHolderDataProvider>;
  // By default serves two places that FocusProvider does not, so the two can share a facade
  // without competing.
  DataProvider(std::vector<EPlaceHolder> places = {EPlaceHolder::LotteryChances, EPlaceHolder::ThimbleChances})
      : places(std::move(places)) {}
  const std::vector<EPlaceHolder>& HandledTargets() const override { return places; }
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                const std::optional<std::string>& placeId) override {
    // Stores the optional as it came, so a test can tell a null place id from an empty string.
    asked.push_back(placeId);
    PlaceHolder answer;
    answer.ClickablePlace = place;
    return answer;
  }
  std::vector<EPlaceHolder> places;
  std::vector<std::optional<std::string>> asked;
};

// Serves focus targets and, through them, data. It registers under the data interface alone, the
// same one DataProvider uses.
class FocusProvider final : public IDynamicTutorialPlaceHolderDataProvider {
 public:
  using Interfaces = engine::di::Implements<IDynamicPlaceHolderDataProvider>;
  explicit FocusProvider(std::vector<EPlaceHolder> places = {EPlaceHolder::RollDice}) : places(std::move(places)) {}
  const std::vector<EPlaceHolder>& HandledTargets() const override { return places; }
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place, const std::optional<std::string>&) override {
    // Data requests go through the focus method with an empty id, so they also leave an empty
    // string in `focusAsked` and their own place id is not recorded. The returned target is cut
    // down to its PlaceHolder part.
    return GetTutorialFocusTarget(place, "");
  }
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder place,
                                                            const std::string& placeId) override {
    focusAsked.push_back(placeId);
    TutorialFocusTarget target;
    target.ClickablePlace = place;
    return target;
  }
  std::vector<EPlaceHolder> places;
  std::vector<std::string> focusAsked;
};

// None of these places is among the providers' defaults, which are LotteryChances, ThimbleChances
// and RollDice. Both kinds of request fail for each, with a differently worded error.
TEST(PlaceHolderLookupTest, UnservedPlacesLogTheMissingProviderAndGiveNothing) {
  PlaceHolderDataFacade facade({std::make_shared<DataProvider>(), std::make_shared<FocusProvider>()});
  engine::LogCapture log;
  for (EPlaceHolder place : {EPlaceHolder::None, EPlaceHolder::OpenRoomUpgrade, EPlaceHolder::UpgradeHome,
                             EPlaceHolder::EnterFight, EPlaceHolder::LevelUpDromak, EPlaceHolder::CardAbilityInfo}) {
    const std::string name = engine::Enum::ToString(place);
    EXPECT_FALSE(facade.GetPlaceHolderData(place, "x")) << name;
    EXPECT_TRUE(log.Contains(LogType::Error, "PlaceHolderDataFacade: no provider for " + name)) << log.Dump();
    EXPECT_FALSE(facade.GetTutorialFocusTarget(place, "x")) << name;
    EXPECT_TRUE(log.Contains(LogType::Error, "PlaceHolderDataFacade: no tutorial provider for " + name));
  }
}

TEST(PlaceHolderLookupTest, DataOnlyPlacesAnswerDataButNoFocusAndPlaceIdsPassAsTheContractsSay) {
  auto data = std::make_shared<DataProvider>();
  auto focus = std::make_shared<FocusProvider>();
  PlaceHolderDataFacade facade({data, focus});
  engine::LogCapture log;

  const auto answer = facade.GetPlaceHolderData(EPlaceHolder::LotteryChances, std::nullopt);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->ClickablePlace, EPlaceHolder::LotteryChances);
  ASSERT_EQ(data->asked.size(), 1u);
  EXPECT_FALSE(data->asked[0]) << "a data request passes a null place id on as null";
  // Checked before the failing request below adds its error line.
  EXPECT_EQ(log.Size(), 0u) << log.Dump();

  // The place has a provider, but one without focus targets, so the focus route reports it as
  // missing.
  EXPECT_FALSE(facade.GetTutorialFocusTarget(EPlaceHolder::LotteryChances, "1"));
  EXPECT_TRUE(log.Contains(LogType::Error, "PlaceHolderDataFacade: no tutorial provider for LotteryChances"));

  const auto target = facade.GetTutorialFocusTarget(EPlaceHolder::RollDice, std::nullopt);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->ClickablePlace, EPlaceHolder::RollDice);
  // Has to come before the data request below, which FocusProvider would record as a second empty
  // string.
  EXPECT_EQ(focus->focusAsked, std::vector<std::string>{""}) << "a null place id reaches focus as empty";
  EXPECT_TRUE(facade.GetPlaceHolderData(EPlaceHolder::RollDice, "a")) << "a focus provider serves data too";
}

// The later provider wins separately in each map. For data, RollDice goes to `laterData` and Power
// to `laterFocus`. For focus, `laterData` cannot compete, so RollDice stays with `firstFocus`,
// while Power goes to `laterFocus`.
TEST(PlaceHolderLookupTest, TheLaterOfTwoProvidersOfAPlaceServesItInBothMaps) {
  auto firstFocus = std::make_shared<FocusProvider>(std::vector{EPlaceHolder::RollDice, EPlaceHolder::Power});
  auto laterData = std::make_shared<DataProvider>(std::vector{EPlaceHolder::RollDice});
  auto laterFocus = std::make_shared<FocusProvider>(std::vector{EPlaceHolder::Power});
  PlaceHolderDataFacade facade({firstFocus, laterData, laterFocus});

  facade.GetPlaceHolderData(EPlaceHolder::RollDice, "d");
  EXPECT_EQ(laterData->asked.size(), 1u) << "data of RollDice goes to the later provider";
  facade.GetTutorialFocusTarget(EPlaceHolder::RollDice, "f");
  // The exact list also shows that the data request "d" did not come here, since it would have
  // left an empty string before "f".
  EXPECT_EQ(firstFocus->focusAsked, std::vector<std::string>{"f"}) << "only the first serves its focus";
  facade.GetTutorialFocusTarget(EPlaceHolder::Power, "p");
  EXPECT_EQ(laterFocus->focusAsked, std::vector<std::string>{"p"});
}

TEST(PlaceHolderLookupTest, TheBridgeIsSilentWithoutAFacadeAndTheInstallerBindsOnlyTheFirst) {
  // The instance is shared by the whole process, so the silent case can be tested only while no
  // facade exists yet.
  ASSERT_FALSE(PlaceHolderDataFacade::Instance());
  PlaceHolderDataFacadeBridge bridge;
  {
    engine::LogCapture log;
    EXPECT_FALSE(bridge.GetPlaceHolderData(EPlaceHolder::None, std::nullopt));
    EXPECT_FALSE(bridge.GetTutorialFocusTarget(EPlaceHolder::None, std::nullopt));
    EXPECT_EQ(log.Size(), 0u) << log.Dump();
  }
  auto focus = std::make_shared<FocusProvider>();
  engine::di::Container first;
  // The provider is bound before Build, which creates the facade from the providers it finds.
  first.Bind<IDynamicPlaceHolderDataProvider>().FromInstance(focus);
  PlaceHolderInstaller installer;
  first.Build({&installer});
  PlaceHolderDataFacade* facade = PlaceHolderDataFacade::Instance();
  ASSERT_TRUE(facade) << "built when the container starts";
  EXPECT_TRUE(bridge.GetTutorialFocusTarget(EPlaceHolder::RollDice, "b"));
  EXPECT_EQ(focus->focusAsked, std::vector<std::string>{"b"});

  engine::di::Container second;
  // This provider serves LotteryChances, which the first container's provider does not. That
  // difference reveals below which facade answers.
  second.Bind<IDynamicPlaceHolderDataProvider>().FromInstance(std::make_shared<DataProvider>());
  PlaceHolderInstaller again;
  second.Build({&again});
  EXPECT_FALSE(second.HasBinding<PlaceHolderDataFacade>()) << "a second run binds nothing";
  EXPECT_EQ(PlaceHolderDataFacade::Instance(), facade);
  engine::LogCapture log;
  // The bridge still reaches the first facade, which knows RollDice alone. Had the second
  // container replaced it, this request would have been answered.
  EXPECT_FALSE(bridge.GetPlaceHolderData(EPlaceHolder::LotteryChances, std::nullopt));
  EXPECT_TRUE(log.Contains(LogType::Error, "PlaceHolderDataFacade: no provider for LotteryChances"));
  // The facade came from this container. One left behind would fail the assertion at the top if
  // the test ran again in the same process.
  first.Dispose();
}

TEST(PlaceHolderLookupTest, ObservedTargetAndWithPlaceStampThePlaceAndSkipAbsentObjects) {
  testing_support::Harness h{0.1};
  h.Boot();
  engine::GameObject& plain = engine::GameObject::CreateUI("Plain");
  auto& plainImage = plain.AddComponent<engine::ui::Image>();
  engine::GameObject& withButton = engine::GameObject::CreateUI("WithButton");
  auto& image = withButton.AddComponent<engine::ui::Image>();
  auto& observed = withButton.AddComponent<ObservedButton>();
  engine::LogCapture log;

  // The image is just a way in: the button is looked up on the object that carries it.
  const auto target = PlaceHolderTargetExtensions::ObservedTarget(&image, EPlaceHolder::CloseGranny);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->ClickablePlace, EPlaceHolder::CloseGranny);
  EXPECT_EQ(target->GetObservedButton(), &observed);

  EXPECT_FALSE(PlaceHolderTargetExtensions::ObservedTarget(&plainImage, EPlaceHolder::GrannyDice));
  EXPECT_TRUE(log.Contains(LogType::Error,
                           "PlaceHolderTargetExtensions: no ObservedButton on 'Plain' for GrannyDice"));

  // Drops the error about 'Plain', so the empty log below speaks for the absent objects alone.
  log.Clear();
  // The reference is taken while the image lives and then outlasts it. A destroyed component
  // counts as absent, just like null, and gives nothing without an error, unlike a live object
  // that lacks the button.
  engine::Ref<engine::Component> gone = &plainImage;
  engine::Object::DestroyImmediate(&plain);
  EXPECT_FALSE(PlaceHolderTargetExtensions::ObservedTarget(gone, EPlaceHolder::GrannyDice));
  EXPECT_FALSE(PlaceHolderTargetExtensions::ObservedTarget(nullptr, EPlaceHolder::GrannyDice));
  EXPECT_EQ(log.Size(), 0u) << log.Dump();

  // `target` is const and keeps CloseGranny; the new place is on the returned value. An empty
  // optional passes through as empty.
  EXPECT_EQ(PlaceHolderTargetExtensions::WithPlace(target, EPlaceHolder::Bossfight)->ClickablePlace,
            EPlaceHolder::Bossfight);
  EXPECT_FALSE(PlaceHolderTargetExtensions::WithPlace(std::nullopt, EPlaceHolder::Bossfight));
}

}  // namespace place_holder_lookup_tests
