#include <gtest/gtest.h>

#include <memory>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "startup/StartupDiPhaseProbe.h"
#include "tests/support/Harness.h"

namespace startup_di_phase_probe_tests {

std::size_t AppContainerSubscribers() {
  return engine::di::Container::AppInstallStarted.SubscriberCount() +
         engine::di::Container::AppInstallFinished.SubscriberCount() +
         engine::di::Container::AppResolveFinished.SubscriberCount();
}

// The app-wide container's events are static: a probe must let go of them however its world ends, or the
// next boot calls into a destroyed object.
TEST(StartupDiPhaseProbeTest, LetsGoOfTheAppContainersEventsWhenDestroyedAndWhenItsWorldIsDropped) {
  const std::size_t before = AppContainerSubscribers();
  {
    auto h = std::make_unique<testing_support::Harness>();
    h->Boot();
    engine::GameObject& probe = engine::GameObject::Create("Probe");
    probe.AddComponent<StartupDiPhaseProbe>();
    EXPECT_EQ(AppContainerSubscribers(), before + 3);
    engine::Object::Destroy(&probe);
    h->RunFrames(1);
    EXPECT_EQ(AppContainerSubscribers(), before);

    engine::GameObject::Create("Probe").AddComponent<StartupDiPhaseProbe>();
    EXPECT_EQ(AppContainerSubscribers(), before + 3);
  }
  // The player went without its quit sequence, so no OnDestroy ran.
  EXPECT_EQ(AppContainerSubscribers(), before);
}

}  // namespace startup_di_phase_probe_tests
