/*
 * Keeps one process-wide flag that console commands turn on, turn off or print to the log.
 * Constructing an instance clears the flag and registers the commands;
 * AnalyticsDebugSettingsAdapter reads the flag at each query, so a change counts from the next
 * one.
 */
#include "platform/AnalyticsCheats.h"

#include "engine/Log.h"

namespace {
constexpr const char* kPaymentAnalyticsSdks = " (облачная аналитика и Attribution1)";
}

AnalyticsCheats::AnalyticsCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  // Every run starts with the switch off, also when the statics outlive an earlier run in one process.
  _paymentAnalyticsEnabled = false;
  // Comes after the reset, so the switch is cleared even when there is no console.
  if (!console) return;
  // The handlers capture nothing and call static methods, so they don't depend on this instance
  // staying alive.
  console->Add("install_id", "Показать install id первой SDK атрибуции", [] { Cmd_AnalyticsTest(); });
  console->Add("p_analytics_on", "Включить аналитику платежей в облачной аналитике и Attribution1",
               [] { Cmd_EnablePaymentAnalytics(); });
  console->Add("p_analytics_off", "Выключить аналитику платежей в облачной аналитике и Attribution1",
               [] { Cmd_DisablePaymentAnalytics(); });
  console->Add("p_analytics_status", "Показать текущий статус аналитики платежей",
               [] { Cmd_GetPaymentAnalyticsStatus(); });
}

void AnalyticsCheats::Cmd_AnalyticsTest() {
  engine::Log::Info("[AnalyticsCheats]: install id для Attribution1 не реализован");
}

void AnalyticsCheats::Cmd_EnablePaymentAnalytics() {
  _paymentAnalyticsEnabled = true;
  // One side must be a std::string, since two C strings can't be joined with +.
  engine::Log::Info(std::string("[AnalyticsCheats]: Аналитика платежей включена") + kPaymentAnalyticsSdks);
}

void AnalyticsCheats::Cmd_DisablePaymentAnalytics() {
  _paymentAnalyticsEnabled = false;
  engine::Log::Info(std::string("[AnalyticsCheats]: Аналитика платежей выключена") + kPaymentAnalyticsSdks);
}

void AnalyticsCheats::Cmd_GetPaymentAnalyticsStatus() {
  engine::Log::Info(std::string("[AnalyticsCheats]: Аналитика платежей: ") +
                    (_paymentAnalyticsEnabled ? "включена" : "выключена"));
}
