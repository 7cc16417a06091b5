/*
 * Checks how a ViewProvider turns a view type, with an optional key or asset reference, into one
 * live, injected and cached instance. ScriptedAssets takes the place of the asset manager: it
 * decides how each load ends and records loads and releases with their order and time. Tests build
 * a provider through Make, request views and step frames through Await, then compare the instances
 * with the recorded calls. The last test swaps the script for the real content classes bound in a
 * container.
 */
#include "startup/ViewProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentCatalog.h"
#include "content/ContentSystem.h"
#include "content/RemoteAssetsManager.h"
#include "sdk/http/Http.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskCompletionSource.h"
#include "startup/InitializableInstaller.h"
#include "startup/tests/FakeRemoteConfigs.h"
#include "startup/tests/TestDataFolder.h"
#include "tests/support/Harness.h"

namespace view_provider_test {

using testing_support::Harness;

// Has no content; a view only needs to show that it received one.
struct Economy {};

// A view whose injection shows that the container made it.
class ShopView : public engine::Component {
 public:
  void Construct(std::shared_ptr<Economy> economy) { economy_ = std::move(economy); }
  using InjectMethod = engine::di::Method<&ShopView::Construct>;
  // Stays null when a view is created without the container's injection.
  std::shared_ptr<Economy> economy_;
};

// Takes no injection and is never bound by type, so it serves for the missing-binding case and for
// loads by reference.
class OtherView : public engine::Component {};

// Energy is bound in the key test; Money is left unbound on purpose.
enum class EWidget { Energy = 1, Money = 2 };

// Answers each key's loads from a script: a template, a failure (invalid template), an error, or a load
// that stays pending until the test completes it.
class ScriptedAssets final : public IRemoteAssetsManager {
 public:
  enum class Outcome { Load, Fail, Throw, Pending };

  struct Call {
    std::string key;
    bool quiet;
    // Time of the call, from which the pauses between attempts are measured.
    double at;
  };

  // Reports no unresolved labels, and the two group methods below likewise answer at once, so only
  // LoadAssetAsync can hold up or fail a request.
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  // Records the call first, so failed and pending loads are counted too, and then takes the next
  // outcome from the key's script.
  engine::Task<engine::Template> LoadAssetAsync(AssetReference reference, bool quietFailure) override {
    calls.push_back({reference.RuntimeKey, quietFailure, engine::Time::realtimeSinceStartupAsDouble()});
    Outcome outcome = Outcome::Load;
    // operator[] creates an empty script for a key that has none, and an empty or used-up script
    // means a normal load.
    auto& script = scripts[reference.RuntimeKey];
    if (!script.empty()) {
      outcome = script.front();
      script.pop_front();
    }
    switch (outcome) {
      case Outcome::Fail:
        co_return engine::Template();
      case Outcome::Throw:
        // Thrown inside a coroutine, so the error arrives through the returned task and not from
        // the call itself.
        throw std::runtime_error("bundle is corrupt");
      case Outcome::Pending:
        co_return co_await pending.Task();
      case Outcome::Load:
        break;
    }
    // at() throws for a key without a template, so a mistyped key fails the load and does not
    // yield an empty template.
    co_return templates.at(reference.RuntimeKey);
  }
  void ReleaseAsset(const AssetReference& reference) override { released.push_back(reference.RuntimeKey); }

  std::map<std::string, engine::Template> templates;
  std::map<std::string, std::deque<Outcome>> scripts;
  // Shared by all pending loads of a test; completing it once answers every one of them.
  engine::TaskCompletionSource<engine::Template> pending;
  std::vector<Call> calls;
  // Keys in the order of release, repeats included, so a double release would show.
  std::vector<std::string> released;
};

class ViewProviderTest : public ::testing::Test {
 protected:
  // Economy is bound before a provider is made because ShopView's injection asks for it. Three
  // templates carry the same ShopView component under different names, so a test can tell by the
  // object's name which template was used.
  ViewProviderTest() {
    h.Boot();
    container.BindInstance(std::make_shared<Economy>());
    assets->templates["view_shop"] =
        engine::Template("ShopView", [](engine::GameObject& root) { root.AddComponent<ShopView>(); });
    assets->templates["view_shop_v2"] =
        engine::Template("ShopViewV2", [](engine::GameObject& root) { root.AddComponent<ShopView>(); });
    assets->templates["view_energy"] =
        engine::Template("EnergyWidget", [](engine::GameObject& root) { root.AddComponent<ShopView>(); });
    assets->templates["view_other"] =
        engine::Template("OtherView", [](engine::GameObject& root) { root.AddComponent<OtherView>(); });
  }

  // Keeps the order of the bindings, which matters because a later binding replaces an earlier one
  // for the same type and key. Each call gives a separate provider with a cache of its own.
  std::unique_ptr<ViewProvider> Make(std::vector<ViewBinding> bindings) {
    engine::di::List<ViewBinding> list;
    for (auto& b : bindings) list.push_back(std::make_shared<ViewBinding>(std::move(b)));
    return std::make_unique<ViewProvider>(assets, list, container);
  }

  // Steps frames until the task is done, then returns its view, which may be null. A failed task
  // rethrows here, so tests that expect a failure check the task directly.
  template <typename T>
  T* Await(engine::Task<T*> task) {
    h.RunUntil([&] { return task.IsCompleted(); });
    return task.Result();
  }

  TestDataFolder data;
  Harness h;
  engine::di::Container container;
  std::shared_ptr<ScriptedAssets> assets = std::make_shared<ScriptedAssets>();
};

TEST_F(ViewProviderTest, ConcurrentRequestsShareOneLoadAndOneInstance) {
  auto provider = Make({ViewBinding::Of<ShopView>("view_shop")});
  // Only one pending outcome is scripted: a second load would complete at once and show up as an
  // extra entry in calls.
  assets->scripts["view_shop"] = {ScriptedAssets::Outcome::Pending};

  auto first = provider->GetAsync<ShopView>();
  auto second = provider->GetAsync<ShopView>();
  // Gives a wrongly started second load time to finish before both requests are checked as still
  // open.
  h.RunFrames(3);
  ASSERT_FALSE(first.IsCompleted());
  ASSERT_FALSE(second.IsCompleted());
  // Nothing to release while the view loads.
  EXPECT_FALSE(provider->Release<ShopView>());

  assets->pending.TrySetResult(assets->templates["view_shop"]);
  ShopView* a = Await(first);
  ShopView* b = Await(second);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(assets->calls.size(), 1u);
  EXPECT_NE(a->economy_, nullptr) << "made through the container";
  // Counts in the scene as well, since a surplus instance would not show in the two returned
  // pointers.
  EXPECT_EQ(engine::Object::FindObjectsOfType<ShopView>().size(), 1u);

  // Later requests get the cached instance without loading again.
  EXPECT_EQ(Await(provider->GetAsync<ShopView>()), a);
  EXPECT_EQ(assets->calls.size(), 1u);
}

TEST_F(ViewProviderTest, TemplateThatFailsTwiceIsCreatedOnTheThirdAttemptAfterOneAndTwoSeconds) {
  auto provider = Make({ViewBinding::Of<ShopView>("view_shop")});
  // An invalid template and a thrown error both count as a failed attempt. The script is then used
  // up, so the third load succeeds.
  assets->scripts["view_shop"] = {ScriptedAssets::Outcome::Fail, ScriptedAssets::Outcome::Throw};
  engine::LogCapture log;

  ShopView* view = Await(provider->GetAsync<ShopView>());

  ASSERT_NE(view, nullptr);
  ASSERT_EQ(assets->calls.size(), 3u);
  const double step = h.Step();
  // A pause may end up to one frame late; the tiny extra term absorbs floating-point error.
  EXPECT_NEAR(assets->calls[1].at - assets->calls[0].at, 1.0, step + 1e-9);
  EXPECT_NEAR(assets->calls[2].at - assets->calls[1].at, 2.0, step + 1e-9);
  // Only the last attempt reports its failure loudly.
  EXPECT_TRUE(assets->calls[0].quiet);
  EXPECT_TRUE(assets->calls[1].quiet);
  EXPECT_FALSE(assets->calls[2].quiet);
  EXPECT_TRUE(log.ContainsPart("Attempt 2 to load 'view_shop' failed")) << log.Dump();
}

TEST_F(ViewProviderTest, UnavailableTemplateAnswersNoneAndIsTriedAgainOnTheNextRequest) {
  auto provider = Make({ViewBinding::Of<ShopView>("view_shop")});
  using O = ScriptedAssets::Outcome;
  assets->scripts["view_shop"] = {O::Fail, O::Fail, O::Fail};
  engine::LogCapture log;
  const double start = engine::Time::realtimeSinceStartupAsDouble();

  EXPECT_EQ(Await(provider->GetAsync<ShopView>()), nullptr);
  // The pauses of 1 s and 2 s add up to 3 s, and none follows the last attempt. One frame of
  // lateness is allowed for each pause.
  EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble() - start, 3.0, 2 * h.Step());
  EXPECT_TRUE(log.ContainsPart("unavailable after 3 attempts")) << log.Dump();
  ShopView* cached = nullptr;
  EXPECT_FALSE(provider->TryGet(cached));

  // Nothing was cached: the next request starts again at attempt 1 and now succeeds.
  EXPECT_NE(Await(provider->GetAsync<ShopView>()), nullptr);
  ASSERT_EQ(assets->calls.size(), 4u);
  // A quiet load marks an attempt that is not the last, so this shows that the count began anew.
  EXPECT_TRUE(assets->calls[3].quiet);
}

TEST_F(ViewProviderTest, ReleasedViewIsDestroyedAndTheNextRequestCreatesANewOne) {
  auto provider = Make({ViewBinding::Of<ShopView>("view_shop")});
  ShopView* first = Await(provider->GetAsync<ShopView>());
  ASSERT_NE(first, nullptr);
  // The reference turns false once the object is destroyed, where the raw pointer would just
  // dangle.
  engine::Ref<ShopView> firstRef(first);

  EXPECT_TRUE(provider->Release<ShopView>());
  EXPECT_FALSE(provider->Release<ShopView>()) << "released once only";
  EXPECT_THAT(assets->released, ::testing::ElementsAre("view_shop"));
  ShopView* none = nullptr;
  EXPECT_FALSE(provider->TryGet(none));
  h.RunFrames(1);
  EXPECT_FALSE(firstRef) << "the released view's object is destroyed";

  ShopView* second = Await(provider->GetAsync<ShopView>());
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(engine::Ref<ShopView>(second));
  // Release gives up the template along with the instance, so the second request has to load
  // again.
  EXPECT_EQ(assets->calls.size(), 2u);
  ShopView* cached = nullptr;
  EXPECT_TRUE(provider->TryGet(cached));
  EXPECT_EQ(cached, second);
}

TEST_F(ViewProviderTest, ViewDestroyedBySomeoneElseIsMadeAgain) {
  auto provider = Make({ViewBinding::Of<ShopView>("view_shop")});
  ShopView* first = Await(provider->GetAsync<ShopView>());
  // Destroys the object behind the provider's back, leaving an entry in the cache whose view is
  // dead. TryGet must refuse it and GetAsync must replace it.
  engine::Object::Destroy(&first->gameObject());
  h.RunFrames(1);

  ShopView* cached = nullptr;
  EXPECT_FALSE(provider->TryGet(cached));
  ShopView* second = Await(provider->GetAsync<ShopView>());
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(engine::Ref<ShopView>(second));
  // The dead entry's count was handed back before the new load took one.
  EXPECT_THAT(assets->released, ::testing::ElementsAre("view_shop"));
}

TEST_F(ViewProviderTest, UnboundViewFailsWithTheNoBindingErrorEveryTime) {
  auto provider = Make({ViewBinding::Of<ShopView>("view_shop")});
  // Asked twice, because the second request must fail with the same message and not hang or find
  // something left by the first.
  for (int i = 0; i < 2; ++i) {
    auto task = provider->GetAsync<OtherView>();
    h.RunUntil([&] { return task.IsCompleted(); });
    ASSERT_TRUE(task.IsFailed());
    try {
      task.Result();
    } catch (const engine::InvalidOperation& e) {
      EXPECT_THAT(e.what(), ::testing::StartsWith("No view binding for "));
      EXPECT_THAT(e.what(), ::testing::HasSubstr("OtherView (key=''). Registered view bindings: 1. "));
    }
  }
  // The missing binding is noticed before a load is tried, so there are no retries and no waiting
  // either.
  EXPECT_TRUE(assets->calls.empty());
}

TEST_F(ViewProviderTest, KeysAndLaterBindingsSelectTheTemplate) {
  // The first two bindings share a type and have no key, so they compete; the third has a key and
  // stands apart.
  auto provider = Make({ViewBinding::Of<ShopView>("view_shop"), ViewBinding::Of<ShopView>("view_shop_v2"),
                        ViewBinding::Of<ShopView>("view_energy", EWidget::Energy)});

  ShopView* plain = Await(provider->GetAsync<ShopView>());
  ShopView* energy = Await(provider->GetAsync<ShopView>(EWidget::Energy));
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(energy, nullptr);
  EXPECT_NE(plain, energy);
  EXPECT_EQ(plain->gameObject().name(), "ShopViewV2(Clone)") << "the later binding of the pair wins";
  EXPECT_EQ(energy->gameObject().name(), "EnergyWidget(Clone)");

  // A key of another value is a pair without a binding.
  auto money = provider->GetAsync<ShopView>(EWidget::Money);
  h.RunUntil([&] { return money.IsCompleted(); });
  EXPECT_TRUE(money.IsFailed());
  static_cast<void>(money.Exception());

  EXPECT_TRUE(provider->Release<ShopView>(EWidget::Energy));
  ShopView* cached = nullptr;
  EXPECT_TRUE(provider->TryGet(cached));
  EXPECT_EQ(cached, plain) << "releasing the keyed view leaves the plain one";
}

TEST_F(ViewProviderTest, ViewsByReferenceAreCachedByKeyAndInvalidReferencesFail) {
  // No bindings at all: a reference names its asset itself, and its key also serves as the cache
  // key.
  auto provider = Make({});
  OtherView* a = Await(provider->GetAsync<OtherView>(AssetReference("view_other")));
  OtherView* b = Await(provider->GetAsync<OtherView>(AssetReference("view_other")));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(assets->calls.size(), 1u);

  auto invalid = provider->GetAsync<OtherView>(AssetReference(""));
  // No frame has run since the call, so an invalid reference is refused at once, without reaching
  // the asset manager.
  ASSERT_TRUE(invalid.IsFailed());
  EXPECT_THROW(invalid.Result(), engine::InvalidOperation);
  EXPECT_EQ(assets->calls.size(), 1u);
}

TEST_F(ViewProviderTest, ContainerBindingsServeViewsFromTheContentCatalogue) {
  // The current catalogue is process-wide. It names "ShopView" as the template behind "view_shop",
  // and the registration below supplies a template under that same name.
  ContentCatalog::SetCurrent(
      ContentCatalog({{"view_shop", ContentCatalog::Kind::Template, "ShopView", {}, 0, {}}}));
  engine::Templates::Register("ShopView", assets->templates["view_shop"]);
  engine::di::Container app;
  app.Bind<IRemoteConfigs>().FromInstance(std::make_shared<FakeRemoteConfigs>());
  app.BindInstance(std::make_shared<Economy>());
  app.BindInstance(ViewBinding::Of<ShopView>("view_shop"));
  app.BindInterfacesTo<ContentSystem>().AsSingle();
  app.BindInterfacesTo<RemoteAssetsManager>().AsSingle().NonLazy();
  InitializableInstaller initializables;
  app.Build({&initializables});

  auto provider = app.Resolve<IViewProvider>();
  ShopView* view = Await(provider->GetAsync<ShopView>());
  // Cleared before the assertions, because a failing ASSERT returns from the test and would leave
  // the catalogue set for later ones.
  ContentCatalog::SetCurrent(std::nullopt);
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->economy_, nullptr);
  EXPECT_EQ(provider.get(), app.Resolve<IViewProvider>().get()) << "one provider for the app";
  EXPECT_TRUE(provider->Release<ShopView>());
}

}  // namespace view_provider_test
