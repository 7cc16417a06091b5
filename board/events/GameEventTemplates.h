#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"

class GameEventSO;

// The board event templates are data: a list of {"name", "kind", "settings"} objects. A kind names one
// of the event classes; the settings set its template fields.
namespace GameEventTemplates {

inline constexpr const char* FileName = "event_templates.json";

// A template of the kind with the name and settings; null (logged) for an unknown kind.
std::shared_ptr<GameEventSO> Create(const std::string& kind, const std::string& name, const engine::Json& settings);
// Every template of the list, in its order; entries of unknown kinds are logged and left out.
std::vector<std::shared_ptr<GameEventSO>> Parse(const engine::Json& list);
// The shipped list in the content folder; none (logged) when it is missing or unreadable.
std::vector<std::shared_ptr<GameEventSO>> LoadShipped();

}  // namespace GameEventTemplates
