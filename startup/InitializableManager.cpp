/*
 * Runs three start-up phases: config data providers, services, then the members that need the
 * configuration. A successful fetch-done event drives them in that order through the synchronous
 * entry points. The same entry points can be called from outside; a started flag per phase lets
 * the first call do the work and turns later ones into no-ops. Members run inside a timing wrapper
 * that catches their failures and keeps their durations. The last phase reports the timings and
 * completes the task that others wait on, and a list that cannot be resolved completes it too, so
 * waiters are not held up.
 */
#include "startup/InitializableManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/di/TypeName.h"
#include "engine/task/Waits.h"
#include "startup/foundation/StartupBlackBox.h"

namespace {

// Taken on a reference to an interface, typeid yields the concrete class. The search for the last
// "::" stops at the first "<": in "game::Foo<ns::Bar>" it finds the one at index 4 and returns
// "Foo<ns::Bar>".
template <typename T>
std::string ClassName(const T& member) {
  std::string name = engine::di::ReadableTypeName(typeid(member));
  // Without namespace; a template's own arguments keep theirs.
  const auto open = name.find('<');
  const auto cut = name.rfind("::", open == std::string::npos ? std::string::npos : open);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace

InitializableManager::InitializableManager(
    std::shared_ptr<IRemoteConfigs> remoteConfigs,
    engine::di::Lazy<engine::di::List<IInitializable>> services,
    engine::di::Lazy<engine::di::List<IConfigDataProviderInitializer>> dataProviders,
    engine::di::Lazy<engine::di::List<IConfigRequiredInitializer>> configRequired)
    : remoteConfigs_(std::move(remoteConfigs)),
      services_(std::move(services)),
      dataProviders_(std::move(dataProviders)),
      configRequired_(std::move(configRequired)) {
  fetchDoneToken_ = remoteConfigs_->OnFetchDone().Subscribe(this, &InitializableManager::OnFetchDone);
}

InitializableManager::~InitializableManager() {
  // The token is 0 once a successful fetch has unsubscribed. Otherwise the subscription still
  // points at this object and must go before it does.
  if (fetchDoneToken_ != 0) remoteConfigs_->OnFetchDone().Unsubscribe(fetchDoneToken_);
}

void InitializableManager::OnFetchDone(bool success, std::int32_t) {
  const engine::di::List<IConfigDataProviderInitializer>* data = nullptr;
  const engine::di::List<IInitializable>* services = nullptr;
  const engine::di::List<IConfigRequiredInitializer>* configRequired = nullptr;
  // Resolved before anything is marked, so a failed resolve is tried again at the next event.
  if (!TryResolve(dataProviders_, data) || !TryResolve(services_, services) ||
      !TryResolve(configRequired_, configRequired))
    return;
  // A failed fetch still resolves the lists above, but runs no phase and keeps the subscription
  // for the next event.
  if (!success) return;
  // Unsubscribed before the phases run, so a fetch-done event raised while a member initialises
  // does not come back in here.
  remoteConfigs_->OnFetchDone().Unsubscribe(fetchDoneToken_);
  fetchDoneToken_ = 0;
  InitializeConfigDataProviders();
  Initialize();
  ConfigRequiredInitialize();
}

// Turns an exception from building a list into false, with the pointer null and the completion
// already signalled, so no caller waits for members that could not be made.
template <typename L>
bool InitializableManager::TryResolve(const L& lazy, const typename L::ValueType*& list) {
  try {
    list = &lazy.Value();
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error("[InitializableManager] Can't resolve the members of a phase.");
    engine::Log::Exception(e);
    Complete();
    list = nullptr;
    return false;
  }
}

template <typename List, typename Call>
void InitializableManager::RunPhase(const List& list, std::vector<TimedStep>& steps, Call call) {
  // Started by the first phase that runs and not restarted, so the wall time spans the phases and
  // the gaps between them.
  if (!wallClock_.IsRunning()) wallClock_.Start();
  try {
    for (const auto& member : list) {
      if (!member) continue;
      Track(steps, ClassName(*member), [&member, &call] { call(*member); });
    }
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

void InitializableManager::Track(std::vector<TimedStep>& steps, const std::string& name,
                                 const std::function<void()>& call) {
  const auto before = wallClock_.ElapsedMilliseconds();
  try {
    call();
  } catch (const std::exception& e) {
    StartupBlackBox::Record("di_init_step_failed", name);
    engine::Log::Error("[InitializableManager] " + name + " failed");
    engine::Log::Exception(e);
  } catch (...) {
    StartupBlackBox::Record("di_init_step_failed", name);
    engine::Log::Error("[InitializableManager] " + name + " failed");
  }
  steps.push_back(TimedStep{name, wallClock_.ElapsedMilliseconds() - before});
}

void InitializableManager::InitializeConfigDataProviders() {
  if (dataStarted_) return;
  // Set before the work, so a member that calls back into this phase returns at once. It marks the
  // start of the phase, not its end.
  dataStarted_ = true;
  const engine::di::List<IConfigDataProviderInitializer>* list = nullptr;
  if (!TryResolve(dataProviders_, list)) return;
  RunPhase(*list, dataSteps_, [](IConfigDataProviderInitializer& m) { m.InitializeConfig(); });
}

engine::Task<> InitializableManager::InitializeConfigDataProvidersAsync() {
  if (dataStarted_) co_return;
  dataStarted_ = true;
  const engine::di::List<IConfigDataProviderInitializer>* resolved = nullptr;
  if (!TryResolve(dataProviders_, resolved)) co_return;
  if (!wallClock_.IsRunning()) wallClock_.Start();
  // A copy: the members stay alive while the phase waits between them.
  const auto list = *resolved;
  for (const auto& member : list) {
    if (!member) continue;
    Track(dataSteps_, ClassName(*member), [&member] { member->InitializeConfig(); });
    // Gives control back after each member. The pause counts in the wall time but in no step's own
    // time.
    co_await engine::Yield();
  }
}

void InitializableManager::Initialize() {
  if (initStarted_) return;
  initStarted_ = true;
  const engine::di::List<IInitializable>* list = nullptr;
  if (!TryResolve(services_, list)) return;
  RunPhase(*list, initSteps_, [](IInitializable& m) { m.Initialize(); });
}

void InitializableManager::ConfigRequiredInitialize() {
  if (configRequiredStarted_) return;
  configRequiredStarted_ = true;
  const engine::di::List<IConfigRequiredInitializer>* list = nullptr;
  if (TryResolve(configRequired_, list))
    RunPhase(*list, initSteps_, [](IConfigRequiredInitializer& m) { m.Initialize(); });
  ReportTimings();
  Complete();
}

// Compares the time passed with the time spent in members: steps of 30 and 20 ms with a 15 ms
// pause between them give wall=65 work=50 n=2.
void InitializableManager::ReportTimings() {
  std::int64_t work = 0;
  for (const auto& step : dataSteps_) work += step.Ms;
  for (const auto& step : initSteps_) work += step.Ms;
  const auto wall = wallClock_.ElapsedMilliseconds();
  const auto n = dataSteps_.size() + initSteps_.size();
  StartupBlackBox::Record("di_init_phase_done", fmt::format("wall={} work={} n={}", wall, work, n));
  StartupBlackBox::Record("di_init_slow_data", FormatTop(dataSteps_));
  StartupBlackBox::Record("di_init_slow_init", FormatTop(initSteps_));
}

// Can be reached by a failed resolve and again by the last phase, hence the Try form.
void InitializableManager::Complete() {
  completion_.TrySetResult();
}

std::string InitializableManager::FormatTop(std::vector<TimedStep>& steps) {
  std::sort(steps.begin(), steps.end(), [](const TimedStep& a, const TimedStep& b) { return a.Ms > b.Ms; });
  std::string text;
  for (const auto& step : steps) {
    if (step.Ms < 1) break;
    const std::string entry = fmt::format("{}:{}", step.Name, step.Ms);
    // The 1 stands for the comma and is counted for the first entry too. After 100 characters an
    // entry of 69 still fits (170), one of 70 ends the list.
    if (text.size() + entry.size() + 1 > MaxDetailLength) break;
    if (!text.empty()) text += ',';
    text += entry;
  }
  return text;
}
