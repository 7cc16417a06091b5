/*
 * Sets up everything a test of the currency overlay stands on and puts the global state back
 * afterwards. A test writes balances through the economy storage and reads the result from the
 * overlay's own currency views, so the path between the two is the real one. Around it stand
 * doubles that the test steers or reads through plain public fields. Construction order matters:
 * fields are initialised before the constructor body changes the application's data path, bindings
 * come before resolving, and the overlay is fetched last.
 */
#pragma once

#include <memory>
#include <string>

#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/Application.h"
#include "engine/camera/Screen.h"
#include "engine/di/Container.h"
#include "engine/task/Task.h"
#include "hud/HudLink.h"
#include "platform/IHapticsController.h"
#include "platform/UserSettingsStorage.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "tests/support/SourceTree.h"
#include "tests/support/GangScreenControllerStub.h"
#include "ui/IGangScreenController.h"
#include "ui/OverlayUI.h"
#include "ui/screens/IAvatarScreenController.h"
#include "ui/UIScreen.h"
#include "ui/screens/IProfileScreenController.h"
#include "ui/screens/ISettingsScreenController.h"
#include "worldmap/districts/DistrictsStorage.h"
#include "worldmap/districts/MapsBalanceStorage.h"

namespace overlay_test {

// Statistics that stay at their zero values: writes are dropped, so reading a statistic after
// setting it still gives 0 or the minimum date. Nothing a test does can therefore change behaviour
// by way of player statistics.
class NoStats final : public testing_support::PlayerStatsStorageStub {
 public:
  std::int32_t GetStat(EPlayerStatInt) const override { return 0; }
  void SetStat(EPlayerStatInt, std::int32_t) override {}
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return engine::DateTime::MinValue(); }
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  engine::TimeSpan TotalTimeInGame() const override { return engine::TimeSpan::Zero(); }
};

// A screen whose visibility the test sets.
class FakeScreen final : public ISettingsScreenController,
                         public IProfileScreenController,
                         public IAvatarScreenController,
                         public testing_support::GangScreenControllerStub {
 public:
  // Showing and hiding complete at once and leave `visible` alone, so code under test that opens
  // or closes a screen does not alter what the test has set.
  engine::Task<> ShowAsync() override { co_return; }
  bool IsVisible() const override { return visible; }
  // The gang screen is asked through its own method, so both questions answer from the same flag
  // and one class can stand in for all four screens.
  bool IsGangVisible() const override { return visible; }
  engine::Task<> ShowGangAsync(bool) override { return engine::CompletedTask(); }
  void HideGang() override {}
  void HideDromak() override {}
  // Stays false whatever `visible` says.
  bool IsDromakVisible() const override { return false; }
  bool IsReady() const override { return false; }
  engine::Event<>& OnReadyChanged() override { return readyChanged; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events; }
  void Hide() override {}
  void Draw() override {}
  void DrawPremium() override {}
  bool visible = false;
  engine::Event<> readyChanged;
  engine::Event<const ScreenEvent&> events;
};

// Counts light feedback and swallows the other two strengths, so a medium or heavy call leaves no
// trace here.
class CountingHaptics final : public IHapticsController {
 public:
  void LightFeedback() override { ++light; }
  void MediumFeedback() override {}
  void HeavyFeedback() override {}
  int light = 0;
};

// The overlay on a 1080×1920 screen over the economy, with the four screens that hide the bar, counted
// haptics and the shipped art database, reached through a service locator as in the game.
class OverlayWorld {
 public:
  OverlayWorld() {
    engine::Screen::SetSize(1080, 1920);
    engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder());
    VezaDB::TryInit(artDB);
    h.Boot();
    container.Install<EconomyInstaller>();
    container.Bind<IPlayerStatsStorage>().FromInstance(std::make_shared<NoStats>());
    container.BindInterfacesTo<DistrictsStorage>().AsSingle();
    container.BindInterfacesTo<MapsBalanceStorage>().AsSingle();
    // Four separate instances of one class, each bound to a single interface, let a test show one
    // screen while the other three stay hidden.
    container.Bind<ISettingsScreenController>().FromInstance(settings);
    container.Bind<IProfileScreenController>().FromInstance(profile);
    container.Bind<IAvatarScreenController>().FromInstance(avatar);
    container.Bind<IGangScreenController>().FromInstance(gang);
    container.Bind<IHapticsController>().FromInstance(haptics);
    container.BindInterfacesTo<UserSettingsStorage>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.Install<HudInstaller>();
    // Runs after the last binding, since what it creates may ask for any of them.
    container.ResolveNonLazy();
    storage = container.Resolve<IEconomyStorage>();
    overlay = &OverlayUI::inst();
  }
  ~OverlayWorld() {
    // The overlay goes before the container whose services it uses. The check allows for a test
    // that has already destroyed it.
    if (OverlayUI* live = OverlayUI::Current()) engine::Object::DestroyImmediate(&live->gameObject());
    container.Dispose();
    engine::Application::Testing::SetAppDataPath(previousAppData);
    engine::Screen::Reset();
  }

  void SetBalance(EItemType type, std::int32_t amount) { storage->SetCurrency({type, amount}); }
  // Returns the first view of the type, as a reference into the overlay's list. A missing type
  // throws, which fails the test at once instead of handing back a dangling reference.
  const CurrencyView& Slot(EItemType type) const {
    for (const CurrencyView& slot : overlay->currencyViews)
      if (slot.type == type) return slot;
    throw std::logic_error("no slot");
  }

  // Read during field initialisation, before the constructor body sets the shipped folder, so the
  // destructor can restore the earlier path.
  std::string previousAppData = engine::Application::AppDataPath();
  std::shared_ptr<VezaDB> artDB = VezaDB::Load(testing_support::ShippedDataFolder() + "/content/vezadb.json");
  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<FakeScreen> settings = std::make_shared<FakeScreen>();
  std::shared_ptr<FakeScreen> profile = std::make_shared<FakeScreen>();
  std::shared_ptr<FakeScreen> avatar = std::make_shared<FakeScreen>();
  std::shared_ptr<FakeScreen> gang = std::make_shared<FakeScreen>();
  std::shared_ptr<CountingHaptics> haptics = std::make_shared<CountingHaptics>();
  std::shared_ptr<IEconomyStorage> storage;
  OverlayUI* overlay = nullptr;
};

}  // namespace overlay_test
