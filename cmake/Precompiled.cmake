# Precompiled headers, one per kind of target, each compiled once and reused by the others of its kind:
# - cmake/pch/Library.h, the standard headers: compiled for `engine`, reused by `game` and `dromak`;
# - cmake/pch/Json.h, the standard headers and the JSON library: `sdk`, whose files mostly read or write
#   JSON (in a library where most files do not, it would cost them more to load than it saves);
# - cmake/pch/Tests.h, the standard headers, GoogleTest and GoogleMock: compiled for `test_support`,
#   reused by every test executable.
# Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to build without them.

function(dromak_precompile target header)
  target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/${header}")
endfunction()

function(dromak_reuse_precompiled target donor)
  target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()
