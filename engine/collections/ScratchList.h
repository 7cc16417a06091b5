#pragma once

#include <utility>
#include <vector>

namespace engine {

// A list borrowed for the length of one call and handed back with its room, so that a call made again and
// again (switching objects on and off, sending a pointer event) allocates nothing once its lists have grown.
// Calls nest (a callback of one switches another object on), so each borrower takes a list of its own from
// this thread's spares. Not shared between threads.
template <class T>
class ScratchList {
 public:
  ScratchList() {
    auto& spare = Spare();
    if (!spare.empty()) {
      items_ = std::move(spare.back());
      spare.pop_back();
    }
  }
  ~ScratchList() {
    items_.clear();
    Spare().push_back(std::move(items_));
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;

  std::vector<T>& operator*() { return items_; }
  std::vector<T>* operator->() { return &items_; }

 private:
  static std::vector<std::vector<T>>& Spare() {
    thread_local std::vector<std::vector<T>> spare;
    return spare;
  }
  std::vector<T> items_;
};

}  // namespace engine
