#pragma once

// The JSON library itself, for .cpp files that build or read JSON values. Headers include
// engine/json/JsonFwd.h instead.
#include <nlohmann/json.hpp>

// Both object models are compiled once, in JsonLibrary.cpp: a file that includes this header calls their
// member functions instead of compiling its own copies, which is most of what the library costs a
// debug build.
extern template class nlohmann::basic_json<nlohmann::ordered_map>;
extern template class nlohmann::basic_json<>;
