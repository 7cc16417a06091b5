/*
 * Checks that late tickables bound in the app-wide container and in the scenes' own containers run
 * each frame, app first, and that one which throws does not stop the rest. A journal shared by all
 * tickers records the order. The app container is filled by calling its installer directly, while
 * each scene's installer is handed to a holder that the scene creates as it loads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/Installer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContainerHolder.h"
#include "tests/support/Harness.h"

namespace {

using Journal = std::vector<std::string>;

struct NamedTicker : engine::di::ILateTickable {
  using Inject = engine::di::Deps<Journal, std::string>;
  // The types in Inject match the order of these parameters. Their values come from WithArguments
  // in the installer, not from bindings of their own.
  NamedTicker(std::shared_ptr<Journal> journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}
  void LateTick() override {
    // Throws before anything is written, so a failing ticker leaves no trace in the journal.
    if (name_ == "broken") throw std::runtime_error("tick failed");
    journal_->push_back(name_);
  }
  std::shared_ptr<Journal> journal_;
  std::string name_;
};

struct TickerInstaller : engine::di::Installer {
  TickerInstaller(std::shared_ptr<Journal> journal, std::vector<std::string> names)
      : journal(std::move(journal)), names(std::move(names)) {}
  // Adds one binding of the same interface per name, so a container can hold several late
  // tickables side by side.
  void InstallBindings(engine::di::Container& c) override {
    for (const auto& name : names)
      c.Bind<engine::di::ILateTickable>().To<NamedTicker>().AsSingle().WithArguments(journal, name);
  }
  std::shared_ptr<Journal> journal;
  std::vector<std::string> names;
};

}  // namespace

TEST(SceneLateTick, ContainersTickEachFrameAppWideFirstAndAFailureSkipsNoOtherContainer) {
  testing_support::Harness h;
  auto journal = std::make_shared<Journal>();
  engine::di::Container app;
  TickerInstaller appInstaller(journal, {"app"});
  appInstaller.InstallBindings(app);
  // Must come before the loads, since the scenes' containers are built while loading.
  engine::SceneManager::SetAppContainer(&app);
  engine::SceneManager::RegisterScene("Scn_Game", [journal](engine::Scene) {
    auto& holder = engine::GameObject::Create("Context").AddComponent<engine::SceneContainerHolder>();
    holder.installers.push_back(
        std::make_shared<TickerInstaller>(journal, std::vector<std::string>{"broken"}));
  });
  engine::SceneManager::RegisterScene("Scn_Fight", [journal](engine::Scene) {
    auto& holder = engine::GameObject::Create("Context").AddComponent<engine::SceneContainerHolder>();
    holder.installers.push_back(
        std::make_shared<TickerInstaller>(journal, std::vector<std::string>{"fight"}));
  });
  engine::SceneManager::LoadScene("Scn_Game");
  // Loaded additively, so that the scene with the failing ticker stays loaded and has its turn
  // before this one.
  engine::SceneManager::LoadScene("Scn_Fight", engine::LoadSceneMode::Additive);

  h.RunFrames(2);
  // Each frame gives the app entry, then a failure that writes nothing, then the fight entry. The
  // second round shows that a failure does not stop later frames either.
  EXPECT_THAT(*journal, ::testing::ElementsAre("app", "fight", "app", "fight"));
}
