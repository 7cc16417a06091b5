/*
 * Converts the cooldown's end between the text in the saved model and a DateTime, in UTC and the
 * invariant culture both ways, so the device's regional settings don't matter. Reading leaves the
 * model untouched.
 */
#include "ui/popupqueue/PopupQueueCooldownStorage.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/time/DateTimeParse.h"

std::optional<engine::DateTime> PopupQueueCooldownStorage::GetCooldownEndTimeUtc() const {
  if (!Model || Model->CooldownEndTimeUtc.empty()) return std::nullopt;
  const std::string& text = Model->CooldownEndTimeUtc;
  const auto parsed = engine::TryParseDateTime(
      text, engine::CultureInfo::Invariant(),
      engine::DateTimeStyles::AssumeUniversal | engine::DateTimeStyles::AdjustToUniversal);
  if (!parsed) {
    engine::Log::Warning("[PopupQueueCooldownStorage] Не удалось распарсить CooldownEndTimeUtc='" + text +
                         "'. Сбрасываем кулдаун.");
    return std::nullopt;
  }
  return parsed->WithKind(engine::DateTimeKind::Utc);
}

void PopupQueueCooldownStorage::SetCooldownEndTimeUtc(std::optional<engine::DateTime> value) {
  if (!Model) Model = std::make_shared<PopupQueueCooldownModel>();
  // No value is stored as empty text, which the getter reads as no cooldown. The format stops at
  // whole seconds, so an end at 10:00:00.9 reads back as 10:00:00.
  Model->CooldownEndTimeUtc =
      value ? value->WithKind(engine::DateTimeKind::Utc).ToString("u", engine::CultureInfo::Invariant()) : "";
  InvokeOnChange(*this);
}
