#include "core/MEvent.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/di/TypeName.h"

struct MEvent::State {
  std::unordered_map<std::type_index, Registration> byType;
  // Classes in the order of their first subscription, the order ClearWithTag visits them.
  std::vector<std::type_index> order;
  // Snapshot buffers kept between deliveries, so a trigger allocates nothing once warmed up; a nested
  // trigger takes a buffer of its own.
  std::vector<Entries> pool;
};

MEvent::State& MEvent::GetState() {
  static State state;
  return state;
}

void MEvent::ThrowCannotCreate(const std::type_info& type, const char* reason) {
  throw engine::InvalidOperation("Cannot create an instance of " + engine::di::ReadableTypeName(type) +
                                 " without arguments: " + reason + ".");
}

void MEvent::Add(std::type_index type, TagReader readTag, bool isolatesListeners, const void* listener,
                 AppEventCallback callback) {
  DROMAK_ASSERT_MAIN_THREAD();
  auto& state = GetState();
  auto [it, created] = state.byType.try_emplace(type, Registration{{}, readTag, isolatesListeners});
  if (created) state.order.push_back(type);
  it->second.entries.push_back(
      std::make_shared<const CallbackEntry>(CallbackEntry{listener, std::move(callback)}));
}

void MEvent::Deliver(const AppEvent& e) {
  DROMAK_ASSERT_MAIN_THREAD();
  auto& state = GetState();
  const auto it = state.byType.find(typeid(e));
  if (it == state.byType.end() || it->second.entries.empty()) return;

  // The snapshot goes back to the pool emptied, also when a callback throws, so the pool keeps no
  // callbacks or listeners alive.
  struct Rented {
    std::vector<Entries>& pool;
    Entries buffer;
    explicit Rented(std::vector<Entries>& p) : pool(p) {
      if (!pool.empty()) {
        buffer = std::move(pool.back());
        pool.pop_back();
      }
    }
    ~Rented() {
      buffer.clear();
      pool.push_back(std::move(buffer));
    }
  } snapshot(state.pool);

  snapshot.buffer.assign(it->second.entries.begin(), it->second.entries.end());
  if (!it->second.isolatesListeners) {
    for (const auto& entry : snapshot.buffer) entry->callback(e);
    return;
  }
  for (const auto& entry : snapshot.buffer) {
    try {
      entry->callback(e);
    } catch (const std::exception& error) {
      engine::Log::Error("[MEvent] A listener of " + engine::di::ReadableTypeName(typeid(e)) +
                         " failed: " + error.what());
    } catch (...) {
      engine::Log::Error("[MEvent] A listener of " + engine::di::ReadableTypeName(typeid(e)) +
                         " failed with an unknown error.");
    }
  }
}

void MEvent::RemoveFirst(std::type_index type, const void* listener) {
  DROMAK_ASSERT_MAIN_THREAD();
  auto& state = GetState();
  const auto it = state.byType.find(type);
  if (it == state.byType.end()) return;
  auto& entries = it->second.entries;
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [listener](const auto& entry) { return entry->listener == listener; });
  if (found != entries.end()) entries.erase(found);
}

void MEvent::Unsubscribe(const void* listener) {
  for (const auto type : GetState().order) RemoveFirst(type, listener);
}

void MEvent::ClearWithTag(std::int32_t tag) {
  DROMAK_ASSERT_MAIN_THREAD();
  auto& state = GetState();
  const auto classes = state.order;
  for (const auto type : classes) {
    auto it = state.byType.find(type);
    if (it == state.byType.end()) continue;
    // The throw-away instance's constructor may itself use the bus; look the class up again after it.
    const std::int32_t classTag = it->second.readTag();
    if (classTag != tag) continue;
    state.byType.erase(type);
    std::erase(state.order, type);
  }
}

void MEvent::ClearAll() {
  DROMAK_ASSERT_MAIN_THREAD();
  auto& state = GetState();
  state.byType.clear();
  state.order.clear();
}
