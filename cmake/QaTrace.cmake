# The QA trace switch: with it, every target compiles the trace's switch-only calls (QA_TRACE(...) in
# engine/Log.h) and the trace can be turned on from the console; without it those calls and the building of
# their arguments are not part of the build. On in the "qa" preset and the test command's "asan" preset, off
# in every other (the clang pass of scripts/check-clang and scripts/check-player-units build the sources
# without it).
option(DROMAK_QA_TRACE "Compile the QA trace's switch-only calls (machine-readable [QA] lines)" OFF)
if(DROMAK_QA_TRACE)
  add_compile_definitions(DROMAK_QA_TRACE)
endif()
