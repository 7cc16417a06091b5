# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer for the whole build (the "asan" preset).
# Every target of the tree gets the flags, so a report in any library fails the test that reached it.
option(DROMAK_SANITIZE "Build with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer" OFF)

if(DROMAK_SANITIZE)
  # UB is not recoverable, so one report ends the test with a failure instead of a line in its output. The
  # frame pointer gives whole stacks in reports. No -O1: it makes the instrumented build several times
  # slower to compile.
  set(_dromak_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_dromak_sanitize_flags})
  add_link_options(${_dromak_sanitize_flags})
  # GNU ld keeps every input's symbols in memory by default; a sanitized test executable then takes about
  # 5 GB to link, and about 3.5 GB without, in the same time.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_link_options(LINKER:--no-keep-memory)
  endif()
endif()

# Under the sanitizers `target` keeps every library it opens mapped until it ends, so that leak reports
# name the library of each frame (see cmake/KeepLibrariesLoaded.cpp); elsewhere this does nothing.
function(dromak_keep_libraries_loaded target)
  if(DROMAK_SANITIZE)
    target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/KeepLibrariesLoaded.cpp")
  endif()
endfunction()

# Under the sanitizers `target` carries the suppressions of cmake/LsanSuppressions.txt built in, so the
# program run by hand (not only under ctest) reports no leak of the third-party libraries listed there.
function(dromak_builtin_leak_suppressions target)
  if(NOT DROMAK_SANITIZE)
    return()
  endif()
  set(_in "${PROJECT_SOURCE_DIR}/cmake/LsanSuppressions.txt")
  set(_out "${PROJECT_BINARY_DIR}/generated/LsanDefaults.cpp")
  if(NOT TARGET dromak_lsan_defaults_source)
    add_custom_command(OUTPUT "${_out}"
      COMMAND ${CMAKE_COMMAND} -DIN=${_in} -DOUT=${_out} -P "${PROJECT_SOURCE_DIR}/cmake/GenerateLsanDefaults.cmake"
      DEPENDS "${_in}" "${PROJECT_SOURCE_DIR}/cmake/GenerateLsanDefaults.cmake"
      COMMENT "Building the LeakSanitizer suppressions in")
    add_custom_target(dromak_lsan_defaults_source DEPENDS "${_out}")
  endif()
  add_dependencies(${target} dromak_lsan_defaults_source)
  target_sources(${target} PRIVATE "${_out}")
  set_source_files_properties("${_out}" TARGET_DIRECTORY ${target} PROPERTIES GENERATED ON
                              SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Coverage-guided fuzzing (the "fuzz" preset, clang with libclang-rt): every target is instrumented for
# libFuzzer; the fuzz targets link its driver (tests/fuzz).
option(DROMAK_LIBFUZZER "Instrument for libFuzzer and link the fuzz targets with it (clang)" OFF)

if(DROMAK_LIBFUZZER)
  # -fno-sanitize=function: clang 14 cannot emit its checks for coroutine frames.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=all -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=address,undefined -fno-sanitize=function)
endif()
