/*
 * Defines the saved authority record and registers the type under its name string.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// The hero's saved authority.
struct AuthorityModel {
  std::string Version = "1.36.0";
  std::int32_t Authority = 0;
  DROMAK_RECORD(AuthorityModel, Version, Authority)
};

DROMAK_TYPE(AuthorityModel, "UI.Authority.AuthorityModel")
