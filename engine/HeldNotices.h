#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Holds back the notices of a run of changes so that listeners hear of the run once: while a run is open
// (between Open and its Close), Hold keeps each notice, joined into one already held when the join rule
// says so (the last held one, or any held one); when the outermost run closes, the kept notices go to
// `release` in the order they were first held. Runs nest: only the outermost Close releases. A notice
// raised while the held ones are being released goes out at once, since no run is open by then. The owner
// pairs each Open with one Close, usually in a guard's constructor and destructor.
template <class Notice>
class HeldNotices {
 public:
  enum class JoinWith { Last, Any };
  // Merges `notice` into `held` and says true, or leaves both and says false.
  using Join = std::function<bool(Notice& held, const Notice& notice)>;
  using Release = std::function<void(const Notice&)>;

  HeldNotices(JoinWith joinWith, Join join, Release release)
      : joinWith_(joinWith), join_(std::move(join)), release_(std::move(release)) {}
  HeldNotices(const HeldNotices&) = delete;
  HeldNotices& operator=(const HeldNotices&) = delete;

  bool Holding() const { return depth_ > 0; }

  void Open() { ++depth_; }
  void Close() {
    if (--depth_ > 0) return;
    // Taken first: a listener may change things again, and that notice goes out at once.
    std::vector<Notice> held = std::move(held_);
    held_.clear();
    for (const Notice& notice : held) release_(notice);
  }

  // False when no run is open: the caller raises the notice itself.
  bool Hold(const Notice& notice) {
    if (depth_ <= 0) return false;
    if (joinWith_ == JoinWith::Last) {
      if (!held_.empty() && join_(held_.back(), notice)) return true;
    } else {
      for (Notice& held : held_)
        if (join_(held, notice)) return true;
    }
    held_.push_back(notice);
    return true;
  }

 private:
  JoinWith joinWith_;
  Join join_;
  Release release_;
  int depth_ = 0;
  std::vector<Notice> held_;
};

}  // namespace engine
