/*
 * Exercises a holder that keeps notices back while a run is open and passes them on when the
 * outermost run closes. Joining is decided by a callback, and delivery goes to a second callback
 * that records what it hears.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/HeldNotices.h"

namespace held_notices_tests {

// A notice names what changed and by how much; like names join.
using Change = std::pair<std::string, int>;
using Notices = engine::HeldNotices<Change>;

// The release callback captures this, so a Listener must stay in place and outlive the Notices it
// makes.
struct Listener {
  std::vector<Change> heard;

  Notices Make(Notices::JoinWith joinWith) {
    return Notices(
        joinWith,
        [](Change& held, const Change& change) {
          // Returning false leaves the held notice untouched; returning true means the change has
          // been added to it.
          if (held.first != change.first) return false;
          held.second += change.second;
          return true;
        },
        [this](const Change& change) { heard.push_back(change); });
  }
};

// With Last, the two first fish join to 2, but salt then stands between them and fish 3. With Any,
// that 3 still reaches the first entry, giving 5 in its original place.
TEST(HeldNoticesTest, NothingIsHeldOutsideARunAndNestedRunsReleaseOnceInFirstHeldOrder) {
  struct Case {
    const char* name;
    Notices::JoinWith joinWith;
    std::vector<Change> released;
  } const cases[] = {
      {"joined with the last held only", Notices::JoinWith::Last, {{"fish", 2}, {"salt", 1}, {"fish", 3}}},
      {"joined with any held", Notices::JoinWith::Any, {{"fish", 5}, {"salt", 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Listener listener;
    Notices notices = listener.Make(c.joinWith);
    EXPECT_FALSE(notices.Hold({"fish", 1})) << "no run is open";
    notices.Open();
    notices.Open();
    for (const Change& change : std::vector<Change>{{"fish", 1}, {"fish", 1}, {"salt", 1}, {"fish", 3}})
      EXPECT_TRUE(notices.Hold(change));
    notices.Close();
    EXPECT_TRUE(listener.heard.empty()) << "an inner run releases nothing";
    EXPECT_TRUE(notices.Holding());
    notices.Close();
    EXPECT_EQ(listener.heard, c.released);
    EXPECT_FALSE(notices.Holding());
  }
}

TEST(HeldNoticesTest, ANoticeRaisedWhileTheHeldOnesAreReleasedGoesOutAtOnce) {
  std::vector<std::string> heard;
  // The callback needs the holder it is being passed to, so it goes through a pointer filled in
  // after construction and before anything is released.
  Notices* self = nullptr;
  Notices notices(
      Notices::JoinWith::Any, [](Change&, const Change&) { return false; },
      [&](const Change& change) {
        heard.push_back(change.first);
        // A listener that changes something again: nothing holds it now.
        if (change.first == "fish" && !self->Hold({"salt", 1})) heard.push_back("salt at once");
      });
  self = &notices;
  notices.Open();
  notices.Hold({"fish", 1});
  notices.Close();
  EXPECT_EQ(heard, (std::vector<std::string>{"fish", "salt at once"}));
  notices.Open();
  notices.Close();
  EXPECT_EQ(heard.size(), 2u) << "the released notices are gone";
}

}  // namespace held_notices_tests
