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
  add_executable(${name} ${_tests} "${PROJECT_SOURCE_DIR}/tests/support/process/ProcessDataFolder.cpp")
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gmock GTest::gtest_main)
  dromak_reuse_precompiled(${name} test_support)
  dromak_discover_tests(${name})
endfunction()

# Registers each test of a GoogleTest executable with CTest under its GoogleTest name alone: without the
# printed parameter value (an object's bytes, which changed from build to build and made lines hundreds of
# characters wide) or type.
function(dromak_discover_tests name)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES NO_PRETTY_TYPES PROPERTIES TIMEOUT 120)
endfunction()
