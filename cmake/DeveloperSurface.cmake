# The developer surface: the developer and statistics screens with their console commands (the crash among
# them), the save-sharing command and the quest validation command. Developer builds and builds with the QA
# trace compile it in; a player build (-DDROMAK_DEVELOPER_BUILD=OFF, the release preset) leaves it out:
# DROMAK_WITHOUT_DEVELOPER_SURFACE makes its entry points empty, so their callers build unchanged. Developer
# builds carry no definition of their own, so switching a player build on changes no other build's flags.
option(DROMAK_DEVELOPER_BUILD "Build for developers: tester settings, debug console, developer features" ON)
if(NOT DROMAK_DEVELOPER_BUILD AND NOT DROMAK_QA_TRACE)
  add_compile_definitions(DROMAK_WITHOUT_DEVELOPER_SURFACE)
endif()
