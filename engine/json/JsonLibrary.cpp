/*
 * Instantiates both nlohmann object models that JsonLibrary.h declares as extern templates.
 */
#include "engine/json/JsonLibrary.h"

template class nlohmann::basic_json<nlohmann::ordered_map>;
template class nlohmann::basic_json<>;
