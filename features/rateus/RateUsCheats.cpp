/*
 * Registers console commands that work on the same two player statistics the review prompt's
 * controller reads: the number of requests and the time of the last one. The commands are static
 * and find their services through the service locator at each call, answering with a short message
 * when one is absent. The two setters write a statistic directly, and the controller sees the new
 * value at its next check. The status command hands the services and the current time to
 * StatusReport, which builds its text from these arguments alone and changes nothing.
 */
#include "features/rateus/RateUsCheats.h"

#include <string>

#include "core/IPlayerStatsStorage.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Task.h"
#include "engine/text/Format.h"
#include "features/rateus/RateUsController.h"
#include "platform/services/IReviewController.h"
#include "player/IPlayerTimeTrackingController.h"

namespace {

template <class T>
std::shared_ptr<T> RateUsService() {
  // A missing locator gives null just as a missing service may, so callers need a single test.
  ServiceLocator* locator = ServiceLocator::Instance();
  return locator ? locator->Get<T>() : nullptr;
}

template <class... Args>
std::string RateUsFormat(std::string_view pattern, const Args&... args) {
  // The invariant culture keeps dates and decimals in the same form whatever the device's
  // language.
  return engine::text::Format(engine::CultureInfo::Invariant(), pattern, args...);
}

}  // namespace

RateUsCheats::RateUsCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  if (!console) return;
  console->Add("rateus_show", "Принудительно показывает нативное окно rate us", &RateUsCheats::Cmd_Show);
  console->Add("rateus_status", "Статус системы RateUs", &RateUsCheats::Cmd_Status);
  console->Add("rateus_set_shown", "Установить кол-во показов RateUs", &RateUsCheats::Cmd_SetShown, {{"count"}});
  console->Add("rateus_set_ago", "Установить последний показ N дней назад", &RateUsCheats::Cmd_SetAgo,
               {{"daysAgo"}});
}

std::string RateUsCheats::Cmd_Show() {
  const auto review = RateUsService<IReviewController>();
  if (!review) return "No review controller";
  engine::Task<> request = review->RequestReview();
  // The command does not wait for the request, so its answer says only that it was started. The
  // shown count and last time stay untouched.
  request.Forget();
  return "Requesting the store review";
}

std::string RateUsCheats::Cmd_Status() {
  const auto stats = RateUsService<IPlayerStatsStorage>();
  const auto time = RateUsService<IPlayerTimeTrackingController>();
  if (!stats || !time) return "No player statistics";
  std::string report = StatusReport(*stats, *time, engine::DateTime::UtcNow());
  engine::Log::Info(report);
  return report;
}

std::string RateUsCheats::Cmd_SetShown(std::int32_t count) {
  const auto stats = RateUsService<IPlayerStatsStorage>();
  if (!stats) return "No player statistics";
  // The count is stored unchecked: the controller takes zero or less as no request yet, and five
  // or more as finished. Lowering it does not resubscribe a controller that has already
  // unsubscribed; that takes another Initialize.
  stats->SetStat(EPlayerStatInt::RateUsShownCount, count);
  std::string line = RateUsFormat("[RateUs] {0} = {1}", "RateUsShownCount", count);
  engine::Log::Info(line);
  return line;
}

std::string RateUsCheats::Cmd_SetAgo(std::int32_t daysAgo) {
  const auto stats = RateUsService<IPlayerStatsStorage>();
  if (!stats) return "No player statistics";
  // With a count of 1, whose pause is 3 days, a value of 3 is just enough to pass the cooldown. A
  // negative value puts the last request in the future, so the cooldown holds until later.
  const engine::DateTime shown = engine::DateTime::UtcNow().AddDays(-static_cast<double>(daysAgo));
  stats->SetStat(EPlayerStatDateTime::RateUsLastShown, shown);
  std::string line = RateUsFormat("[RateUs] {0} = {1:yyyy-MM-dd HH:mm} ({2}д назад)", "RateUsLastShown", shown, daysAgo);
  engine::Log::Info(line);
  return line;
}

std::string RateUsCheats::StatusReport(const IPlayerStatsStorage& stats, const IPlayerTimeTrackingController& time,
                                       engine::DateTime nowUtc) {
  constexpr std::int32_t max = RateUsController::MaxShowCount;
  constexpr std::int32_t days = RateUsController::RequiredPlaytimeDays;
  constexpr std::int32_t hours = RateUsController::RequiredPlaytimeHours;
  const std::int32_t count = stats.GetStat(EPlayerStatInt::RateUsShownCount);
  const engine::DateTime last = stats.GetStat(EPlayerStatDateTime::RateUsLastShown);
  // The minimum date stands for a prompt that was never shown.
  const bool never = last == engine::DateTime::MinValue();
  const engine::DateTime cutoff = nowUtc.AddDays(-days);
  const double playedHours = time.GetPlaytimeForLastDays(days).TotalHours();

  std::string report = "[RateUs Status]\n";
  report += RateUsFormat("  Сейчас: {0:yyyy-MM-dd HH:mm}\n", nowUtc);
  report += RateUsFormat("  Показано: {0}/{1}\n", count, max);
  report += "  Последний показ: ";
  report += never ? std::string("никогда") : RateUsFormat("{0:yyyy-MM-dd HH:mm}", last);
  report += "\n  Следующий показ: ";
  if (count >= max) {
    report += "больше не покажется";
  } else if (count == 0 || never) {
    report += "при следующем триггере (первый показ)";
  } else {
    // With a count of 2 and a last request on 1 May, the pause is 7 days and the line names 8 May.
    // This date covers the cooldown only; playtime is judged further down.
    const std::int32_t cooldown = RateUsController::CooldownFor(count);
    report += RateUsFormat("{0:yyyy-MM-dd HH:mm} (через {1}д с последнего)", last.AddDays(cooldown), cooldown);
  }
  report += "\n";
  report += RateUsFormat("  Граница {0}д: {1:yyyy-MM-dd HH:mm}\n", days, cutoff);
  report += RateUsFormat("  Время за {0}д: {1:F1}ч (нужно {2}ч)\n", days, playedHours, hours);
  // Only repeat requests depend on cooldown and playtime. The first depends on the configured
  // condition, which this report does not evaluate.
  if (count > 0 && count < max) {
    const bool cooldownOk = RateUsController::CooldownPassed(count, last, nowUtc);
    const bool playtimeOk = playedHours >= hours;
    report += "  --- Готовность к повторному показу ---\n  Cooldown: ";
    report += cooldownOk ? "✓" : "✗";
    report += "\n  Playtime: ";
    report += playtimeOk ? "✓" : "✗";
    report += "\n  Итог: ";
    report += cooldownOk && playtimeOk ? "✓ покажется при триггере" : "✗ не покажется";
    report += "\n";
  }
  const auto& sessions = stats.GetSessions();
  report += "  " + RateUsFormat("Сессий: {0}", static_cast<std::int32_t>(sessions.size()));
  for (const SessionInterval& session : sessions) {
    const double minutes = (session.End - session.Start).TotalMinutes();
    // The mark goes by the session's end alone, so a session that began before the cutoff and
    // ended after it is marked too.
    report += RateUsFormat("\n    {0:MM-dd HH:mm} — {1:MM-dd HH:mm} ({2:F0}мин) {3}", session.Start, session.End,
                           minutes, session.End >= cutoff ? "(✓ учтена)" : "");
  }
  return report;
}
