# Helpers shared by the folders' CMakeLists.

# Sources of one folder, without its tests/ subfolder.
function(dromak_collect_sources out dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(FILTER _srcs EXCLUDE REGEX "/tests/")
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()

# One test executable for a folder's tests/ subfolder, registered with CTest.
function(dromak_add_folder_tests name dir)
  if(NOT DROMAK_BUILD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE _tests CONFIGURE_DEPENDS "${dir}/tests/*.cpp")
  if(NOT _tests)
    return()
  endif()
  add_executable(${name} ${_tests})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gmock GTest::gtest_main)
  dromak_reuse_precompiled(${name} test_support)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
