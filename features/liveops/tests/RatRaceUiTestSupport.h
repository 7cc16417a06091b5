/*
 * Stands in for the services around the rat race windows, so tests can steer the input and read
 * back what the code asked for. A test sets public fields such as places, portraits or failure
 * switches before the call, and the fakes answer from them with tasks that are already finished,
 * except place rewards while they are held. Calls leave traces in counters and string logs, which
 * the test compares afterwards. The view root is a real one built from the shipped template, and
 * the timer formatting is the game's own. The fakes raise none of their events themselves.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/DromakCardDrawerData.h"
#include "core/ILocalization.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/EnemyProfileVisualData.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/render/Sprite.h"
#include "core/ServiceLocator.h"
#include "core/TimeProvider.h"
#include "engine/di/Container.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/text/Format.h"
#include "features/liveops/eventinfo/IEventInfoWindowController.h"
#include "features/liveops/ratrace/IRatRaceController.h"
#include "features/liveops/ratrace/IRatRaceMainWindowBuildHelper.h"
#include "features/liveops/ratrace/IRatRaceRewardController.h"
#include "features/liveops/ratrace/ui/RatRaceUiRootView.h"
#include "features/liveops/ratrace/ui/RatRaceViews.h"
#include "ui/IViewProvider.h"
#include "ui/items/ItemCommonVisualData.h"

namespace rat_race_ui_test_support {

// Terms are their keys; a format shows its arguments after the key: "key(3)".
class KeyTerms final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return "en"; }
  std::string GetLanguageCode(std::string_view) override { return {}; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return DeviceLanguage::English; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  // Finishes at once and leaves `changed` unraised; a test that needs views to react to a language
  // switch has to raise the event itself.
  engine::Task<> SetLanguage(DeviceLanguage) override { return engine::CompletedTask(); }
  std::vector<DeviceLanguage> GetAllLanguages() override { return {DeviceLanguage::English}; }
  std::string Get(std::string_view key) override { return std::string(key); }
  std::string GetFormat(std::string_view key, std::span<const engine::Value> args) override {
    std::string pattern = std::string(key) + "(";
    // Builds one numbered placeholder per argument, with a comma before each but the first: key
    // "goal" with the arguments 3 and 5 gives the pattern "goal({0},{1})" and the text
    // "goal(3,5)". Without arguments the result is "goal()", so a formatted term still differs
    // from a plain one.
    for (std::size_t i = 0; i < args.size(); ++i) pattern += (i ? ",{" : "{") + std::to_string(i) + "}";
    // The invariant culture keeps expected texts independent of the machine's regional settings.
    return engine::text::FormatValues(engine::CultureInfo::Invariant(), pattern + ")", args);
  }
  // The replacement pair is dropped, so a test sees the bare key whatever was to be replaced.
  std::string GetAndReplace(std::string_view key, std::string_view, std::string_view) override { return Get(key); }
  void ConfigureLanguage() override {}
  engine::Event<> changed;
};

// The services the views reach through the locator: the key terms and the game's timer texts.
struct LocatedViewServices {
  LocatedViewServices() {
    // The bindings come before the locator is installed and resolved, so both services are already
    // registered when it is created.
    container.Bind<ILocalization>().FromInstance(terms);
    container.Bind<ITimeProvider>().FromInstance(time);
    container.Install<ServiceLocatorInstaller>();
    // The result is discarded: the call is here to bring the locator into being before any view
    // asks it for a service.
    container.Resolve<ServiceLocator>();
  }
  // Declared ahead of the container, like `time`: members are destroyed in reverse order, so the
  // container goes first while both services are still held here.
  std::shared_ptr<KeyTerms> terms = std::make_shared<KeyTerms>();
  std::shared_ptr<TimeProvider> time = std::make_shared<TimeProvider>(nullptr, nullptr);
  engine::di::Container container;
};

// Answers every request with the root made from the shipped template, or none while `offline`; a load
// that `fails` raises.
class RootViews final : public IViewProvider {
 public:
  // Null until Made() first runs, then the same instance for the rest of the fixture. A test and
  // the controller under test therefore look at one and the same window.
  RatRaceUiRootView* root = nullptr;
  bool offline = false;
  bool fails = false;
  int requests = 0;

  RatRaceUiRootView& Made() {
    // Built on first use, so a test may reach for the views before any request. Calling Made()
    // directly does not count as a request.
    if (!root) root = engine::Instantiate(RatRaceViews::MakeRoot()).GetComponent<RatRaceUiRootView>();
    return *root;
  }

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    // Counted before the outcome is chosen, so failed and offline requests count too: one offline
    // call and one successful retry give 2.
    ++requests;
    // Checked before `offline`, so with both flags set the load raises. The exception travels
    // inside the task and surfaces where the result is taken, not at the call.
    if (fails) return engine::Task<engine::Component*>::FromException(std::runtime_error("content broken"));
    return engine::Task<engine::Component*>::FromResult(offline ? nullptr : &Made());
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  // Never builds the root: before Made() has run the answer is null even when online.
  engine::Component* Cached(const ViewId&) const override { return offline ? nullptr : root; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// One item per reward, named by the test.
inline ItemCommonVisualDataListRef Items(std::vector<std::string> names) {
  // An empty name list gives an empty list, not null; the tests use both forms, since both have to
  // count as no reward.
  auto list = std::make_shared<ItemCommonVisualDataList>();
  for (const std::string& name : names)
    list->push_back(std::make_shared<const ItemCommonVisualData>(name, "1", nullptr, EItemType::RUB));
  return list;
}

// Rewards whose visuals the test sets by place; grants are written to the log.
class FakeRewards final : public IRatRaceRewardController {
 public:
  void GrantPersonalReward(const std::string& eventId) override { log->push_back("personal:" + eventId); }
  void GrantStageReward(const std::string& eventId) override { log->push_back("grant:" + eventId); }
  engine::Task<ItemCommonVisualDataListRef> GetPersonalRewardVisuals(const std::string&) override {
    ++personalLoads;
    return engine::Task<ItemCommonVisualDataListRef>::FromResult(Items({"personal"}));
  }
  engine::Task<ItemCommonVisualDataListRef> GetStageRewardVisuals(const std::string&, std::int32_t place) override {
    // Noted before the hold is checked, so a load that is still waiting already appears here, in
    // call order.
    placeLoads.push_back(place);
    // While held, `byPlace` is not consulted: all waiting places share one task and get the same
    // result when the test completes it.
    if (holdPlaces) return holdPlaces->Task();
    const auto found = byPlace.find(place);
    // A place the test has not set answers with a null list.
    return engine::Task<ItemCommonVisualDataListRef>::FromResult(found == byPlace.end() ? nullptr : found->second);
  }
  // Held by shared pointer so a test can put the same vector here and in FakeRace::log. Grants and
  // stage calls then land in one list, which shows their order across both fakes.
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  std::map<std::int32_t, ItemCommonVisualDataListRef> byPlace;
  // While set, every place reward waits for it.
  std::optional<engine::TaskCompletionSource<ItemCommonVisualDataListRef>> holdPlaces;
  int personalLoads = 0;
  std::vector<std::int32_t> placeLoads;
};

// The run controller's events, raised by the test; its calls are written to the log.
class FakeRace final : public IRatRaceController {
 public:
  engine::Event<const std::string&>& OnEventReadyToStart() override { return readyToStart; }
  engine::Event<const std::string&>& OnEventStarted() override { return started; }
  engine::Event<const std::string&>& OnEventResumed() override { return resumed; }
  engine::Event<const std::string&>& OnStageCompleted() override { return stageCompleted; }
  engine::Event<const std::string&>& OnEventReadyToComplete() override { return readyToComplete; }
  engine::Event<const std::string&>& OnEndedWindowRequested() override { return endedWindow; }
  engine::Event<const std::string&>& OnEventCompleted() override { return completed; }
  engine::Event<const std::string&>& OnEventRemoved() override { return removed; }
  // Like the calls below, this only records: no event follows, so a test that needs the reaction
  // raises the event itself.
  void StartOrResumeEvent(const std::string& eventId) override { log->push_back("start:" + eventId); }
  void CompleteEvent(const std::string& eventId) override { log->push_back("complete:" + eventId); }
  void AdvanceStage(const std::string& eventId) override { log->push_back("advance:" + eventId); }
  void AdvancePersonalMilestone(const std::string& eventId) override { log->push_back("milestone:" + eventId); }

  engine::Event<const std::string&> readyToStart, started, resumed, stageCompleted, readyToComplete, endedWindow,
      completed, removed;
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

// Skin portraits by skin id: a skin in `failing` raises, one in `missing` has no asset; the hero wears
// `heroPortrait`.
class SkinPortraits final : public IDromakVisualProvider {
 public:
  engine::Task<CommonRef> GetRandomDromakVisualData(ERarity) override { return engine::Task<CommonRef>::FromResult(nullptr); }
  engine::Task<CommonRef> GetRandomDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    return engine::Task<CommonRef>::FromResult(nullptr);
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    return engine::Task<DromakVisualRef>::FromResult(nullptr);
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::int32_t) override {
    return engine::Task<DromakVisualRef>::FromResult(nullptr);
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(const std::string&) override {
    return engine::Task<DromakVisualRef>::FromResult(nullptr);
  }
  engine::Task<DromakVisualRef> GetHeroDromakVisualData() override {
    // Without a portrait the whole visual is null, rather than a visual with an empty sprite.
    if (!heroPortrait) return engine::Task<DromakVisualRef>::FromResult(nullptr);
    auto drawer = std::make_shared<DromakCardDrawerData>();
    drawer->DromakSprite = heroPortrait;
    return engine::Task<DromakVisualRef>::FromResult(std::make_shared<const DromakVisual>(drawer));
  }
  // Goes through the text overload, so `failing`, `missing` and `loads` work on the decimal form:
  // id 7 is looked up and logged as "7".
  engine::Task<DromakSORef> GetDromakVisualData(std::int32_t id) override { return GetDromakVisualData(std::to_string(id)); }
  engine::Task<DromakSORef> GetDromakVisualData(const std::string& skinId) override {
    loads.push_back(skinId);
    // A skin listed in both sets raises, because this check comes first. The attempt is already in
    // `loads` by then.
    if (failing.count(skinId)) return engine::Task<DromakSORef>::FromException(std::runtime_error("content offline"));
    if (missing.count(skinId)) return engine::Task<DromakSORef>::FromResult(nullptr);
    return engine::Task<DromakSORef>::FromResult(
        std::make_shared<const DromakSO>(skinId, engine::Template(), engine::Sprites::Get("icon_" + skinId), false));
  }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override { return engine::Task<DromakSORef>::FromResult(nullptr); }
  engine::Task<SpriteRef> GetCharacterSprite(std::string) override { return engine::Task<SpriteRef>::FromResult(nullptr); }
  engine::Task<EnemyProfileVisual> GetEnemyProfileVisual(std::vector<DromakCard>) override {
    return engine::Task<EnemyProfileVisual>::FromResult(EnemyProfileVisual{});
  }
  engine::Task<SpriteRef> GetEnemyPortrait(std::shared_ptr<const MobData>) override {
    return engine::Task<SpriteRef>::FromResult(nullptr);
  }
  engine::Task<> PrewarmCacheForAlliedDromaksAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadNeededSkinsAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadFighterSkinsAsync(std::vector<std::shared_ptr<const DromakCard>>) override {
    return engine::CompletedTask();
  }
  SpriteRef heroPortrait;
  std::set<std::string> failing;
  std::set<std::string> missing;
  std::vector<std::string> loads;
};

// Keeps just the how-to title key of each Show, in call order, which is enough to tell which rules
// were opened; Hide leaves no trace.
class FakeEventInfo final : public IEventInfoWindowController {
 public:
  void Show(const EventInfoWindowData& data) override { shown.push_back(data.HowtoTitleKey); }
  void Hide() override {}
  std::vector<std::string> shown;
};

}  // namespace rat_race_ui_test_support
