/*
 * Checks the random-shards trace line against each state the card roster can be in, from no
 * service locator at all to a roster that answers. Every case gets its own container, resets the
 * trace and compares the whole captured log, so an extra line fails as surely as a missing one. A
 * virtual clock makes the printed time exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceValues.h"
#include "engine/LogCapture.h"
#include "engine/TimeSource.h"
#include "engine/di/Container.h"
#include "tests/support/DromaksStorageStub.h"

namespace qa_trace_roster_tests {

// A roster whose every look-up fails.
class BrokenRoster final : public testing_support::DromaksStorageStub {
 public:
  const DromakCard* GetDromakCard(std::int32_t) const override { throw std::runtime_error("roster unreadable"); }
};

enum class Roster { NoLocator, Unbound, CannotBeMade, Broken, Owns, Lacks };

// The random-shards line asks the roster through the service locator whether the card is owned; when the
// roster cannot say, the line still goes out, with "owned=-", and nothing reaches the caller.
TEST(QaTraceRosterTest, RandomShardsSaysWhetherTheRosterOwnsTheCardAndGoesOutWhenItCannotSay) {
  const struct {
    const char* name;
    Roster roster;
    const char* owned;
  } cases[] = {
      {"no locator", Roster::NoLocator, "-"},
      {"no roster bound", Roster::Unbound, "-"},
      {"a roster that cannot be made", Roster::CannotBeMade, "-"},
      {"a roster whose look-up fails", Roster::Broken, "-"},
      {"the card owned", Roster::Owns, "1"},
      {"the card not owned", Roster::Lacks, "0"},
  };
  const auto clock = std::make_shared<engine::VirtualTimeSource>();
  engine::TimeSource::Set(clock);
  // The 2000 ms set here are the "t=2.0" of the expected lines.
  clock->Advance(engine::TimeSpan::FromMilliseconds(2000));
  for (const auto& c : cases) {
    engine::di::Container container;
    auto roster = std::make_shared<testing_support::DromaksStorageStub>();
    DromakCard card;
    card.ID = 7;
    if (c.roster == Roster::Owns) roster->cards.push_back(card);
    if (c.roster == Roster::Owns || c.roster == Roster::Lacks) container.Bind<IDromaksStorage>().FromInstance(roster);
    if (c.roster == Roster::Broken)
      container.Bind<IDromaksStorage>().FromInstance(std::make_shared<BrokenRoster>());
    // The binding exists but its factory yields a null pointer, unlike the Unbound case, where the
    // container knows no roster at all.
    if (c.roster == Roster::CannotBeMade)
      container.Bind<IDromaksStorage>().FromMethod([] { return std::shared_ptr<BrokenRoster>(); });
    std::unique_ptr<ServiceLocator> locator;
    // Declared after the container it is built over, so it is destroyed first when the case ends.
    if (c.roster != Roster::NoLocator) locator = std::make_unique<ServiceLocator>(container);

    QaTrace::Testing::Reset();
    QaTrace::Testing::AllowWithoutSwitch(true);
    // Capture starts before the switched-off call, so a line written by that call would break the
    // comparison.
    engine::LogCapture log;
    QaTraceValues::RandomShards(ERarity::Epic, 7, 3, 2);  // off: nothing
    QaTrace::SetEnabled(true);
    EXPECT_NO_THROW(QaTraceValues::RandomShards(ERarity::Epic, 7, 3, 2)) << c.name;
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "[QA] trace t=2.0 state=on",
                               "[QA] random_shards t=2.0 rarity=Epic id=7 amount=3 candidates=2 owned=" +
                               std::string(c.owned)}))
        << c.name;
  }
  // The trace and the time source are static state shared with other tests in the process, so both
  // are put back.
  QaTrace::Testing::Reset();
  engine::TimeSource::ResetToReal();
}

}  // namespace qa_trace_roster_tests
