/*
 * Runs the skin bundle aggregator against an in-memory asset manager and template list, and checks
 * what it answers, loads, logs and holds. A request goes from a character and index, or a skin id,
 * to a catalogue key and then to the fake's load call, which records the key and the time before
 * it decides the outcome. Answers come back already completed, so most calls finish without
 * running a frame; only deferred loads and back-off waits need the harness to advance time.
 * Aggregators made in one test share the same manager, so its counters add up across them, while
 * each keeps its own cache.
 */
#include "characters/DromakBundleAggregator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/DromakBundleRefs.h"
#include "content/IRemoteAssetsManager.h"
#include "core/RetryBackoff.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/Harness.h"

namespace dromak_bundle_aggregator_tests {

// Length of a harness frame in seconds. The slack below includes it, so the timing checks follow
// if the step changes.
constexpr double kStep = 0.05;
// A back-off wait ends at the first poll past its deadline, a frame late at most.
constexpr double kPollSlack = RetryBackoff::WakePollMs / 1000.0 + kStep + 1e-6;

// Skin assets by catalogue key, counting the holds the aggregator takes and gives back. A key without
// content answers none, as a failed download does; a deferred manager answers each load when the test says.
class SkinAssets final : public IRemoteAssetsManager {
 public:
  // Records each batch as asked, so tests can check both which keys were looked up and how many
  // lookups were made. The answer keeps the order of the request.
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string> keys) override {
    lookups.push_back(keys);
    std::vector<std::string> out;
    for (const std::string& key : keys)
      if (unresolved.contains(key)) out.push_back(key);
    return engine::Task<std::vector<std::string>>::FromResult(out);
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override {
    return engine::CompletedTask();
  }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override {
    return engine::Task<engine::Template>::FromResult({});
  }
  // Decides in a fixed order: a planned exception, then a planned failure or a key without
  // content, then the asset. The attempt is recorded first, so `loads` counts failed tries too,
  // while a hold is taken only when there is an asset to give.
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference, bool,
                                                              DataAssetReader read) override {
    using Result = engine::Task<std::shared_ptr<engine::Object>>;
    const std::string& key = reference.RuntimeKey;
    loads.push_back(key);
    loadTimes.push_back(engine::Time::realtimeSinceStartupAsDouble());
    // Indexing adds a zero for a key not seen before, so keys without a plan pass through. A throw
    // returns before the failure counter is touched, so it does not use up a planned failure. The
    // exception travels in the task and is not thrown at the call.
    if (throwsLeft[key] > 0) {
      --throwsLeft[key];
      return Result::FromException(std::make_exception_ptr(std::runtime_error("connection reset")));
    }
    // With a count of 7, seven loads answer none and the eighth gives the asset. A key without
    // content drives the count below zero, which the test treats like zero, so content offered
    // later would load at once.
    if (failuresLeft[key] > 0 || !contents.contains(key)) {
      --failuresLeft[key];
      return Result::FromResult(nullptr);
    }
    // The JSON is read anew for each load, so two loads of one key give two objects, and a test
    // can tell a cached skin from a reloaded one by its pointer.
    std::shared_ptr<engine::Object> asset = read(contents.at(key));
    // Counted before the deferred branch, so a load still pending already has its hold.
    ++holds[key];
    if (!deferred) return Result::FromResult(asset);
    // The copy kept in `pending` has to complete the task returned here, which is how
    // FinishPending reaches the waiting caller.
    engine::TaskCompletionSource<std::shared_ptr<engine::Object>> later;
    pending.emplace_back(later, asset);
    return later.Task();
  }
  // Nothing stops the count at zero, so giving back more than was taken shows up as a negative
  // hold.
  void ReleaseAsset(const AssetReference& reference) override {
    --holds[reference.RuntimeKey];
    releases.push_back(reference.RuntimeKey);
  }
  void FinishPending() {
    // The list is moved out before any result is set, because a caller resumed by a result may
    // start another load and append to `pending` during the loop.
    auto finishing = std::move(pending);
    for (auto& [source, asset] : finishing) source.TrySetResult(asset);
  }

  std::map<std::string, engine::Json> contents;
  // Number of coming loads of a key that answer none; the counter below does the same for loads
  // that end in an exception.
  std::map<std::string, int> failuresLeft;
  std::map<std::string, int> throwsLeft;
  // Keys reported as not in the catalogue. This does not affect loading: a load of such a key
  // fails only because it has no content.
  std::set<std::string> unresolved;
  bool deferred = false;
  std::vector<std::pair<engine::TaskCompletionSource<std::shared_ptr<engine::Object>>,
                        std::shared_ptr<engine::Object>>>
      pending;
  // Loads that gave an asset minus releases. A cached skin should leave exactly 1.
  std::map<std::string, int> holds;
  std::vector<std::string> loads;
  // Filled together with `loads`, so index i in both describes the same attempt.
  std::vector<double> loadTimes;
  std::vector<std::string> releases;
  std::vector<std::vector<std::string>> lookups;
};

// Character 7 wears "skin_7"; character 8 lists "a", an empty id and "b"; the hero has "hero_0" and an empty
// id. `needed` is what the player can meet now.
class Templates final : public testing_support::DromakTemplatesStub {
 public:
  Templates() {
    byId[7] = std::make_shared<DromakInfoData>(7, ERarity::Common, std::vector<std::string>{"skin_7"});
    byId[8] = std::make_shared<DromakInfoData>(8, ERarity::Rare, std::vector<std::string>{"a", "", "b"});
    // The hero is found under id -1 like any other character, so erasing that entry is enough to
    // test a hero without a template.
    byId[-1] = std::make_shared<DromakInfoData>(-1, ERarity::Common, std::vector<std::string>{"hero_0", ""});
  }
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
  }
  // Returns a reference to the live list, so a test can add a skin while a preload is running and
  // the next read sees it.
  const std::vector<std::string>& GetSkinsPlayerNeed() const override { return needed; }

  std::map<std::int32_t, std::shared_ptr<const DromakInfoData>> byId;
  std::vector<std::string> needed;
};

// Content as the reader receives it. The icon name is derived from the id, so "skin_7" gives
// "portrait_skin_7", which a test can look up to compare sprites.
engine::Json Skin(const std::string& id) {
  return engine::Json{{"VisualId", id}, {"Icon", "portrait_" + id}};
}

class DromakBundleAggregatorTest : public ::testing::Test {
 protected:
  // Every skin id `ids` names is "k_<id>" in the catalogue, with content.
  std::shared_ptr<DromakBundleAggregator> Make(std::vector<DromakBundleRefsData> refs) {
    // The lambdas hold their own shared pointers, so the lazies give the same fakes that the test
    // inspects, however late they are resolved.
    auto a = assets;
    auto t = templates;
    return std::make_shared<DromakBundleAggregator>(
        engine::di::Lazy<IRemoteAssetsManager>([a] { return a; }),
        std::make_shared<DromakBundleRefs>(std::move(refs)),
        engine::di::Lazy<IDromakTemplatesProvider>([t] { return t; }));
  }
  static DromakBundleRefsData Ref(const std::string& id, const std::string& key) {
    return {id, AssetReference(key)};
  }
  void Offer(const std::string& key, const std::string& visualId) { assets->contents[key] = Skin(visualId); }

  testing_support::Harness harness{kStep};
  std::shared_ptr<SkinAssets> assets = std::make_shared<SkinAssets>();
  std::shared_ptr<Templates> templates = std::make_shared<Templates>();
};

// A lookup that fails still ends as a succeeded task with a null skin; the reason appears only in
// the error log.
TEST_F(DromakBundleAggregatorTest, LookupsThatCannotGiveASkinAnswerNoneWithTheErrorsOfTheirCase) {
  Offer("k_7", "skin_7");
  auto aggregator = Make({Ref("skin_7", "k_7"), Ref("a", "k_a")});
  struct Case {
    const char* name;
    // Kept as a callable so that the request runs inside its own log capture and not while the
    // table is built.
    std::function<engine::Task<DromakSORef>()> call;
    std::vector<std::string> errors;
  };
  const std::vector<Case> cases = {
      {"no template",
       [&] { return aggregator->GetDromakSkin(3, 0); },
       {"DromakBundleAggregator: No template found for dromak id 3"}},
      {"index -1",
       [&] { return aggregator->GetDromakSkin(7, -1); },
       {"DromakBundleAggregator: Invalid skin index -1 for dromak id 7"}},
      {"index past the list",
       [&] { return aggregator->GetDromakSkin(7, 1); },
       {"DromakBundleAggregator: Invalid skin index 1 for dromak id 7"}},
      {"two commas in a row",
       [&] { return aggregator->GetDromakSkin(8, 1); },
       {"DromakBundleAggregator: Empty skin id for dromak 8 at index 1"}},
      {"no entry",
       [&] { return aggregator->GetDromakSkin(8, 2); },
       {"DromakBundleAggregator: no bundle ref for skin 'b'",
        "DromakBundleAggregator: No dromak skin found for id b",
        "DromakBundleAggregator: No dromak found for id 8"}},
      {"download fails",
       [&] { return aggregator->GetDromakSkin("a"); },
       {"DromakBundleAggregator: No dromak skin found for id a"}},
      {"hero index",
       [&] { return aggregator->GetHeroSkin(2); },
       {"DromakBundleAggregator: invalid hero skin index 2"}},
      {"empty hero id",
       [&] { return aggregator->GetHeroSkin(1); },
       {"DromakBundleAggregator: empty hero skin id at index 1"}},
      {"hero without a template",
       [&] {
         // This changes the templates for whatever follows, so the case has to come after the two
         // that read the hero's skin list.
         templates->byId.erase(-1);
         return aggregator->GetHeroSkin(0);
       },
       {"DromakBundleAggregator: hero template (id -1) not found"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    engine::Task<DromakSORef> skin = c.call();
    // Checked without running a frame: the fakes answer with completed tasks, so the lookup must
    // finish within the call.
    ASSERT_TRUE(skin.IsSucceeded());
    EXPECT_EQ(skin.Result(), nullptr);
    EXPECT_EQ(log.Lines(engine::LogType::Error), c.errors);
    EXPECT_EQ(log.Lines(engine::LogType::Warning), std::vector<std::string>{});
  }
  EXPECT_EQ(assets->loads, std::vector<std::string>{"k_a"}) << "only a found entry is loaded";

  // A fresh capture, so the final check covers only the successful path: neither a found skin nor
  // an availability query may log anything.
  engine::LogCapture log;
  engine::Task<DromakSORef> found = aggregator->GetDromakSkin(7, 0);
  ASSERT_TRUE(found.IsSucceeded());
  ASSERT_NE(found.Result(), nullptr);
  EXPECT_EQ(found.Result()->VisualId, "skin_7");
  EXPECT_EQ(found.Result()->Icon, engine::Sprites::Get("portrait_skin_7"));
  EXPECT_TRUE(aggregator->IsSkinAvailable("skin_7"));
  EXPECT_FALSE(aggregator->IsSkinAvailable("a"));
  // Asking by id after asking by character and index must give the very same object, so both
  // routes share one cache. The two loads counted below are k_a from the cases and k_7.
  engine::Task<DromakSORef> again = aggregator->GetDromakSkin("skin_7");
  EXPECT_EQ(again.Result(), found.Result());
  EXPECT_EQ(assets->loads.size(), 2u) << "a cached skin is not loaded again";
  EXPECT_EQ(assets->holds["k_7"], 1);
  EXPECT_EQ(log.Size(), 0u);
}

TEST_F(DromakBundleAggregatorTest, ARepeatedSkinIdUsesItsFirstEntryForSingleLoadsAndPreloads) {
  Offer("k_first", "first");
  Offer("k_second", "second");
  const std::vector<DromakBundleRefsData> refs = {Ref("x", "k_first"), Ref("x", "k_second")};
  auto single = Make(refs);
  engine::Task<DromakSORef> skin = single->GetDromakSkin("x");
  ASSERT_NE(skin.Result(), nullptr);
  EXPECT_EQ(skin.Result()->VisualId, "first");

  // A second aggregator is needed because the first has "x" cached and would not load it again.
  // The shared manager therefore sees k_first twice, once from each.
  auto preloading = Make(refs);
  engine::Task<> preload = preloading->PreloadSkinsAsync({"x"});
  ASSERT_TRUE(preload.IsSucceeded());
  EXPECT_EQ(assets->loads, (std::vector<std::string>{"k_first", "k_first"}));
  engine::Task<DromakSORef> cached = preloading->GetDromakSkin("x");
  EXPECT_EQ(cached.Result()->VisualId, "first");
}

TEST_F(DromakBundleAggregatorTest, TwoLoadsOfOneSkinLeaveOneHoldAndBothGetTheSkin) {
  Offer("k_x", "x");
  // Holding back the answers keeps both loads in flight together, so neither finds a cached skin
  // when it starts.
  assets->deferred = true;
  auto aggregator = Make({Ref("x", "k_x")});
  engine::Task<DromakSORef> single = aggregator->GetDromakSkin("x");
  engine::Task<> preload = aggregator->PreloadSkinsAsync({"x", "x"});
  ASSERT_EQ(assets->loads, (std::vector<std::string>{"k_x", "k_x"})) << "a preload wants a skin once";
  // Results are set in the order the loads began. The first to arrive is cached; the second finds
  // it there and releases, so holds go from 2 to 1.
  assets->FinishPending();
  harness.RunFrames(2);
  ASSERT_TRUE(single.IsSucceeded());
  ASSERT_TRUE(preload.IsSucceeded());
  EXPECT_NE(single.Result(), nullptr);
  EXPECT_EQ(assets->holds["k_x"], 1);
  EXPECT_EQ(assets->releases, std::vector<std::string>{"k_x"}) << "the later load gives its hold back";
  engine::Task<DromakSORef> cached = aggregator->GetDromakSkin("x");
  EXPECT_NE(cached.Result(), nullptr);
  EXPECT_EQ(assets->loads.size(), 2u);
}

// Four ids fail for different reasons: "bad" has an empty key, "spaced" a malformed one, "nope"
// has no entry and "gone" has a key the catalogue lacks. The empty id is skipped without a log
// line, and the repeated "ok" is loaded once.
TEST_F(DromakBundleAggregatorTest, SkinsTheContentCannotGiveAreExcludedOnceAndNeverWaitedFor) {
  Offer("k_ok", "ok");
  assets->unresolved = {"k_gone"};
  auto aggregator =
      Make({Ref("bad", ""), Ref("ok", "k_ok"), Ref("gone", "k_gone"), Ref("spaced", "k spaced")});
  engine::LogCapture log;
  engine::Task<> preload = aggregator->PreloadSkinsAsync({"ok", "nope", "", "bad", "gone", "spaced", "ok"});
  ASSERT_TRUE(preload.IsSucceeded()) << "nothing is left to wait for";
  // The order is part of the check: bad references come first, then ids without an entry, and last
  // the key that was rejected only after its load failed, whatever order the ids were requested
  // in.
  EXPECT_EQ(
      log.Lines(engine::LogType::Error),
      (std::vector<std::string>{
          "DromakBundleAggregator: skin 'bad' cannot be preloaded \u2014 its bundle reference is empty or "
          "invalid (config error, not retried)",
          "DromakBundleAggregator: skin 'spaced' cannot be preloaded \u2014 its bundle reference is empty or "
          "invalid (config error, not retried)",
          "DromakBundleAggregator: skin 'nope' cannot be preloaded \u2014 no entry in DromakBundleRefs "
          "(config "
          "error, not retried)",
          "DromakBundleAggregator: skin 'gone' cannot be preloaded \u2014 its bundle key 'k_gone' is not in "
          "the "
          "current remote content catalogue (config error, not retried)"}));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
  // k_gone is well formed, so it is tried once. The catalogue is then asked about that key alone,
  // because k_ok arrived and the other ids never reached a load.
  EXPECT_EQ(assets->loads, (std::vector<std::string>{"k_ok", "k_gone"}));
  EXPECT_EQ(assets->lookups, (std::vector<std::vector<std::string>>{{"k_gone"}}));
  EXPECT_TRUE(aggregator->IsSkinAvailable("ok"));

  engine::LogCapture second;
  // Uses the same aggregator, since the exclusions are remembered there. Even "gone", which was
  // tried the first time, must not be loaded again.
  engine::Task<> again = aggregator->PreloadSkinsAsync({"nope", "bad", "gone", "spaced"});
  ASSERT_TRUE(again.IsSucceeded());
  EXPECT_EQ(second.Size(), 0u) << "an exclusion is logged once per run";
  EXPECT_EQ(assets->loads.size(), 2u);
}

TEST_F(DromakBundleAggregatorTest, AFailingDownloadRetriesOnTheBackoffWarnsOnceAndEndsWhenItArrives) {
  Offer("k_x", "x");
  Offer("k_y", "y");
  // x arrives on its eighth load and y on its second, so y is done early while x goes on through
  // the longer waits.
  assets->failuresLeft["k_x"] = 7;
  assets->throwsLeft["k_y"] = 1;
  auto aggregator = Make({Ref("x", "k_x"), Ref("y", "k_y")});
  engine::LogCapture log;
  engine::Task<> preload = aggregator->PreloadSkinsAsync({"x", "y"});
  auto xLoads = [&] { return std::count(assets->loads.begin(), assets->loads.end(), "k_x"); };
  ASSERT_TRUE(harness.RunUntil([&] { return xLoads() >= 6; }, 100'000));
  // The sixth load of x starts a wait of 8 s; coming back to the app ends it and the next wait is 1 s again.
  harness.RunFor(2.0);
  // Focus has to be lost before it can return, and it is the return that cuts the wait short.
  harness.SetFocus(false);
  harness.SetFocus(true);
  ASSERT_TRUE(harness.RunUntil([&] { return preload.IsCompleted(); }, 100'000));
  ASSERT_TRUE(preload.IsSucceeded());

  std::vector<double> xTimes;
  for (std::size_t i = 0; i < assets->loads.size(); ++i)
    if (assets->loads[i] == "k_x") xTimes.push_back(assets->loadTimes[i]);
  ASSERT_EQ(xTimes.size(), 8u);
  // Gaps between the first six loads of x. The wait doubles up to 8 s and then stays there, which
  // the repeated last value checks.
  const std::vector<double> waits = {1, 2, 4, 8, 8};
  for (std::size_t i = 0; i < waits.size(); ++i) {
    EXPECT_GE(xTimes[i + 1] - xTimes[i], waits[i] - 1e-6) << "wait " << i;
    EXPECT_LE(xTimes[i + 1] - xTimes[i], waits[i] + kPollSlack) << "wait " << i;
  }
  // The test ran 2 s into the 8 s wait before focus returned, so the seventh load must come about
  // 2 s after the sixth.
  EXPECT_LE(xTimes[6] - xTimes[5], 2.0 + kPollSlack) << "focus ends the wait";
  EXPECT_GE(xTimes[7] - xTimes[6], 1.0 - 1e-6);
  EXPECT_LE(xTimes[7] - xTimes[6], 1.0 + kPollSlack);

  // Both skins failed in the first round, so both are named, and the seven failed rounds add no
  // further warnings. The closing line names y as well, though it arrived long before x.
  EXPECT_EQ(log.Lines(engine::LogType::Warning),
            (std::vector<std::string>{
                "DromakBundleAggregator: waiting on skin bundle(s) [x, y] \u2014 retrying until loaded",
                "DromakBundleAggregator: skin bundle(s) loaded after retry: [x, y]"}));
  // Only the exception is logged as an error; a load that answers none is covered by the waiting
  // warning.
  EXPECT_EQ(
      log.Lines(engine::LogType::Error),
      std::vector<std::string>{
          "DromakBundleAggregator: loading skin 'y' threw, will retry: runtime_error: connection reset"});
  EXPECT_EQ(assets->lookups, (std::vector<std::vector<std::string>>{{"k_x", "k_y"}}))
      << "a key is looked up once a call";
  EXPECT_EQ(std::count(assets->loads.begin(), assets->loads.end(), "k_y"), 2) << "a throw is retried";
  EXPECT_TRUE(aggregator->IsSkinAvailable("x"));
  EXPECT_TRUE(aggregator->IsSkinAvailable("y"));
  // Failed loads take no hold, so eight attempts still leave one.
  EXPECT_EQ(assets->holds["k_x"], 1);
}

TEST_F(DromakBundleAggregatorTest, NeededSkinsPreloadOneAtATimeAndTakeInSkinsUnlockedMeanwhile) {
  Offer("k_a", "a");
  Offer("k_b", "b");
  Offer("k_hero", "hero_0");
  // The single failure keeps the first preload waiting in its back-off. Without it the call would
  // finish at once and the second would have nothing to wait for.
  assets->failuresLeft["k_a"] = 1;
  templates->needed = {"a", "a"};
  auto aggregator = Make({Ref("a", "k_a"), Ref("b", "k_b"), Ref("hero_0", "k_hero")});
  // The list is passed on as it is, with its repeat; repeats are dropped only when preloading.
  EXPECT_EQ(aggregator->SkinsPlayerAlreadyNeed(), templates->needed);
  engine::Task<> first = aggregator->PreloadNeededSkinsAsync();
  engine::Task<> second = aggregator->PreloadNeededSkinsAsync();
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_FALSE(second.IsCompleted()) << "the second waits for the running one";
  // Added during the wait, so "b" can be loaded only if the retry reads the list again.
  templates->needed.push_back("b");
  ASSERT_TRUE(harness.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 1'000));
  EXPECT_TRUE(first.IsSucceeded());
  EXPECT_TRUE(second.IsSucceeded());
  EXPECT_TRUE(aggregator->IsSkinAvailable("b")) << "the list is read again on each attempt";
  // One failed and one successful load of "a", then "b". The second call adds no loads, because
  // everything is cached by the time its turn comes.
  EXPECT_EQ(assets->loads, (std::vector<std::string>{"k_a", "k_a", "k_b"}));

  engine::Task<> hero = aggregator->PreloadHeroSkinAsync(0);
  ASSERT_TRUE(hero.IsSucceeded());
  EXPECT_TRUE(aggregator->IsSkinAvailable("hero_0"));
  engine::LogCapture log;
  // An index outside the hero's list is logged and the preload ends as succeeded, so a caller
  // waiting on it is not held up by a retry.
  engine::Task<> badHero = aggregator->PreloadHeroSkinAsync(5);
  EXPECT_TRUE(badHero.IsSucceeded());
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            std::vector<std::string>{"DromakBundleAggregator: invalid hero skin index 5"});
}

}  // namespace dromak_bundle_aggregator_tests
