# Writes the CTest entries of one built GoogleTest executable (run in script mode after each link; see
# dromak_discover_tests in cmake/Folders.cmake): one entry per test suite, named <prefix>.<suite> (the
# prefix is the executable's name: two folders may name a suite alike) and run with
# --gtest_filter=<suite>.*, so that a suite's tests share one process start; a suite named in OWN_PROCESS
# gets one entry per test instead, named <prefix>.<suite>.<test>.
#
#   -DEXECUTABLE=... -DPREFIX=... -DOUTPUT=<ctest file> -DWORKING_DIRECTORY=... -DTEST_TIMEOUT=<s per test>
#   -DOWN_PROCESS=<suite,suite,...> -DDISCOVERY_TIMEOUT=<s>
# The entry of a suite of N tests times out after N * TEST_TIMEOUT seconds and a margin; inside it, the test
# main stops any one test that runs past TEST_TIMEOUT and names it (tests/support/process/TestMain.cpp).
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
                WORKING_DIRECTORY "${WORKING_DIRECTORY}" TIMEOUT ${DISCOVERY_TIMEOUT}
                OUTPUT_VARIABLE _listing ERROR_VARIABLE _errors RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "Listing the tests of ${EXECUTABLE} failed (${_result}):\n${_listing}\n${_errors}")
endif()

string(REPLACE "," ";" _own_process "${OWN_PROCESS}")
string(REPLACE ";" "\\;" _listing "${_listing}")
string(REPLACE "\n" ";" _lines "${_listing}")

set(_suites)
set(_suite "")
foreach(_line IN LISTS _lines)
  # A suite line: "Suite." (a typed suite adds "  # TypeParam = ..."); a test line: "  Test" (a
  # parameterized test adds "  # GetParam() = ...").
  if(_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(_suite "${CMAKE_MATCH_1}")
    list(APPEND _suites "${_suite}")
    set(_tests_${_suite})
  elseif(_line MATCHES "^  ([^ #]+)( .*)?$" AND NOT _suite STREQUAL "")
    list(APPEND _tests_${_suite} "${CMAKE_MATCH_1}")
  endif()
endforeach()

set(_margin 30)
set(_script "")
macro(_dromak_add_entry entry filter count)
  math(EXPR _timeout "${count} * ${TEST_TIMEOUT} + ${_margin}")
  string(APPEND _script
    "add_test([==[${entry}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${entry}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==] "
    "TIMEOUT ${_timeout})\n")
endmacro()

foreach(_suite IN LISTS _suites)
  list(LENGTH _tests_${_suite} _count)
  if(_count EQUAL 0)
    continue()
  endif()
  if(_suite IN_LIST _own_process)
    foreach(_test IN LISTS _tests_${_suite})
      _dromak_add_entry("${PREFIX}.${_suite}.${_test}" "${_suite}.${_test}" 1)
      # A test that skips itself reads as skipped, as it did under gtest_discover_tests.
      string(APPEND _script "set_tests_properties([==[${PREFIX}.${_suite}.${_test}]==] PROPERTIES "
                            "SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==])\n")
    endforeach()
  else()
    _dromak_add_entry("${PREFIX}.${_suite}" "${_suite}.*" ${_count})
  endif()
endforeach()

file(WRITE "${OUTPUT}.new" "${_script}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
