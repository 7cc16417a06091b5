/*
 * Fills a container through the installer, publishes five trigger types and expects a silent log,
 * then expects an error line for a type with no listener and for a known type published after the
 * container is disposed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "goals/EventTriggersInstaller.h"
#include "goals/IEventTriggersController.h"
#include "goals/ITriggerListener.h"

namespace event_triggers_tests {

TEST(EventTriggersTest, EveryPlayMomentReachesItsListenerAndOthersAreUnsupportedAsAreAllAfterDispose) {
  engine::di::Container container;
  container.Install<EventTriggersInstaller>();
  auto triggers = container.Resolve<IEventTriggersController>();
  ASSERT_TRUE(triggers);
  EXPECT_EQ(container.ResolveAll<ITriggerListener>().size(), 5u);

  engine::LogCapture log;
  for (ETriggerType type : {ETriggerType::GameEnter, ETriggerType::FightLose, ETriggerType::FightWin,
                            ETriggerType::DistinctChange, ETriggerType::CurrencyNotEnough})
    triggers->PublishTrigger(type);
  // The streamed text is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

  // 9 is reported as a bare number, FightLose below by its name.
  triggers->PublishTrigger(static_cast<ETriggerType>(9));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Trigger type 9 is not supported."));

  container.Dispose();
  triggers->PublishTrigger(ETriggerType::FightLose);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Trigger type FightLose is not supported."));
}

}  // namespace event_triggers_tests
