/*
 * Measures how long the announcement manager takes to decide whether an announcement may be shown.
 * Each dependency declared here is a stub with a fixed answer that does not stand in the way:
 * screens are hidden, the HUD is ready, the player is not in jail and the banner is idle. The
 * answers matter, because a stub that blocked the announcement could let the check end early and
 * make the time look shorter. The manager is built once, and the loop repeats only the check.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "board/IJailController.h"
#include "engine/task/Task.h"
#include "goals/achievements/IAchievementScreenController.h"
#include "goals/announcements/AnnouncementManager.h"
#include "goals/announcements/IAnnouncementBanner.h"
#include "tests/support/BoardHudStub.h"
#include "ui/IGangScreenController.h"
#include "ui/IHudState.h"
#include "ui/UIScreen.h"
#include "ui/screens/IProfileScreenController.h"
#include "worldmap/IAreaCompletionScreenController.h"

namespace announcement_bench {

// Ready but not visible, the state of a profile screen that is loaded and closed. The events are
// members because the accessors return references, which must stay valid as long as the stub does.
class Profile final : public IProfileScreenController {
 public:
  engine::Event<> ready;
  engine::Event<const ScreenEvent&> events;
  bool IsVisible() const override { return false; }
  bool IsReady() const override { return true; }
  engine::Event<>& OnReadyChanged() override { return ready; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events; }
  engine::Task<> ShowAsync() override { co_return; }
  void Hide() override {}
  void Draw() override {}
  void DrawPremium() override {}
};

class Area final : public IAreaCompletionScreenController {
 public:
  engine::Event<const ScreenEvent&> events;
  bool IsVisible() const override { return false; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events; }
  engine::Task<> ShowAnimatedAsync() override { co_return; }
  engine::Task<> PreloadAsync() override { co_return; }
  void Hide() override {}
};

// Stands for two windows at once, the gang screen and the dromak window, and each has its own
// visibility answer. Both must stay false for the board to count as uncovered.
class Gang final : public IGangScreenController {
 public:
  engine::Event<const ScreenEvent&> events;
  engine::Event<const Analytics::Data::DromaksDetails&> changed;
  bool IsGangVisible() const override { return false; }
  // This and the other widget getters return empty references, as no UI is built for the
  // benchmark.
  engine::Ref<engine::ui::Button> DromakFuseButton() const override { return {}; }
  engine::Task<> ShowGangAsync(bool) override { co_return; }
  void HideGang() override {}
  void DrawGang() override {}
  void UpdateGangDrawers() override {}
  void PrewarmGangPools() override {}
  engine::Ref<DromakCardDrawer> GetDromakCard(const std::string&) const override { return {}; }
  bool IsDromakVisible() const override { return false; }
  engine::Event<const ScreenEvent&>& OnDromakEvent() override { return events; }
  engine::Event<const Analytics::Data::DromaksDetails&>& OnDromakChanged() override { return changed; }
  engine::Ref<engine::RectTransform> DromakRankButtonRect() const override { return {}; }
  engine::Ref<engine::RectTransform> DromakClassIconRect() const override { return {}; }
  engine::Ref<engine::RectTransform> DromakSkillsTabRect() const override { return {}; }
  engine::Ref<ObservedButton> DromakUpgradeButton() const override { return {}; }
  engine::Ref<ObservedButton> DromakRankButton() const override { return {}; }
  engine::Task<> OpenDromakAsync(const DromakWindowData&) override { co_return; }
  void HideDromak() override {}
};

class Achievements final : public IAchievementScreenController {
 public:
  engine::Event<const ScreenEvent&> events;
  bool IsVisible() const override { return false; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events; }
  engine::Task<> OpenAsync(ScreenWithRewardsData) override { co_return; }
  void Hide() override {}
};

class Jail final : public IJailController {
 public:
  // A true here would mean the player is held in jail, which is one of the things that can keep an
  // announcement back.
  bool IsPlayerInJailWithoutEscape() override { return false; }
  void OnDoubleDiceRelease(std::int32_t) override {}
  Currency ReleaseByPay() override { return {}; }
};

class Hud final : public IHudState {
 public:
  engine::Event<EGameUIState> changed;
  bool IsGameReady() const override { return true; }
  bool HudExists() const override { return true; }
  // True for one state only, so a question about any other HUD state gets false. Changing this
  // state may change the result of the check and with it the path that is timed.
  bool IsState(EGameUIState s) const override { return s == EGameUIState::Vovurido; }
  // Points at the stub's own member, so it is not null and stays valid while the stub lives.
  engine::Event<EGameUIState>* StateChanged() override { return &changed; }
  engine::Object* HudObject() const override { return nullptr; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
};

// Drawing does nothing and the banner stays inactive, so no earlier announcement can hold back the
// next one, however many times the check runs.
class Banner final : public IAnnouncementBanner {
 public:
  void Draw(std::shared_ptr<IAnnounceable>) override {}
  void ClearCurrentAnnouncement() override {}
  bool IsActive() const override { return false; }
};

// The eight show conditions with every screen bound and none of them covering the board: the check each HUD
// state change and screen close makes.
void BM_AnnouncementCanShow(benchmark::State& state) {
  // The stubs are created in place and handed over as shared pointers; the benchmark keeps none of
  // them, so their answers cannot change between iterations.
  AnnouncementManager manager(std::make_shared<Area>(), std::make_shared<Gang>(), std::make_shared<Achievements>(),
                              std::make_shared<Profile>(),
                              std::make_shared<Jail>(), std::make_shared<Hud>(),
                              std::make_shared<testing_support::BoardHudStub>(), std::make_shared<Banner>());
  // The result is not used otherwise, so `DoNotOptimize` keeps the compiler from dropping it and
  // the work behind it.
  for (auto _ : state) benchmark::DoNotOptimize(manager.CanShowAnnouncement());
}
BENCHMARK(BM_AnnouncementCanShow)->Unit(benchmark::kNanosecond);

}  // namespace announcement_bench
