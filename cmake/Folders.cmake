# Helpers shared by the folders' CMakeLists.

# Sources of one folder, without its tests/ subfolder.
function(dromak_collect_sources out dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(FILTER _srcs EXCLUDE REGEX "/tests/")
  dromak_keep_alone_when_configuring(${_srcs})
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()

# Tests that read the names of their own file-local types in messages, spelt as an anonymous namespace
# leaves them (the container's errors, the pools' parents).
set(DROMAK_COMPILED_ALONE
  engine/tests/DiBindingTests.cpp engine/tests/DiLifetimeTests.cpp engine/tests/DiResolveTests.cpp
  core/tests/PoolsTests.cpp)

# These files are compiled on their own, outside the unity batches: the tests above, and a file that
# defines a macro before its first include (it configures headers a batch has already read).
function(dromak_keep_alone_when_configuring)
  foreach(_src IN LISTS ARGN)
    file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}" "${_src}")
    file(STRINGS "${_src}" _head REGEX "^#(define|include)" LIMIT_COUNT 1)
    if(_head MATCHES "^#define" OR _rel IN_LIST DROMAK_COMPILED_ALONE)
      set_source_files_properties("${_src}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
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
  dromak_keep_alone_when_configuring(${_tests})
  add_executable(${name} ${_tests} "${PROJECT_SOURCE_DIR}/tests/support/process/ProcessDataFolder.cpp"
                 "${PROJECT_SOURCE_DIR}/tests/support/process/TestMain.cpp")
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gmock GTest::gtest)
  dromak_reuse_precompiled(${name} test_support)
  dromak_discover_tests(${name})
endfunction()

# The suites whose tests each need a process of their own (a process that dies, holds the instance lock
# or is left changed for good); the fixture of each says why. CTest starts one process per test of these,
# and one per suite for all others.
set(DROMAK_TESTS_IN_OWN_PROCESS)

# Registers a GoogleTest executable with CTest, once it is built: one entry per test suite, named
# <executable>.<suite> and timed out after 120 s per test (each test is stopped past its own 120 s by the
# test main, tests/support/process/TestMain.cpp, which names it), and one per test, named
# <executable>.<suite>.<test>, for the suites of DROMAK_TESTS_IN_OWN_PROCESS (cmake/SuiteTests.cmake).
function(dromak_discover_tests name)
  set(_ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  string(REPLACE ";" "," _own_process "${DROMAK_TESTS_IN_OWN_PROCESS}")
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" "-DEXECUTABLE=$<TARGET_FILE:${name}>" "-DPREFIX=${name}" "-DOUTPUT=${_ctest_file}"
            "-DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}" -DTEST_TIMEOUT=120 -DDISCOVERY_TIMEOUT=60
            "-DOWN_PROCESS=${_own_process}" -P "${PROJECT_SOURCE_DIR}/cmake/SuiteTests.cmake"
    VERBATIM)
  set(_include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  file(WRITE "${_include_file}"
    "if(EXISTS \"${_ctest_file}\")\n"
    "  include(\"${_ctest_file}\")\n"
    "else()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include_file}")
endfunction()
