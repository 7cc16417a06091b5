# Writes OUT, a C++ source defining LeakSanitizer's built-in defaults, from the suppression file IN
# (comments and blank lines dropped): `cmake -DIN=... -DOUT=... -P GenerateLsanDefaults.cmake`.
file(STRINGS "${IN}" _lines)
set(_body "")
foreach(_line IN LISTS _lines)
  string(STRIP "${_line}" _line)
  if(_line STREQUAL "" OR _line MATCHES "^#")
    continue()
  endif()
  string(REPLACE "\\" "\\\\" _line "${_line}")
  string(REPLACE "\"" "\\\"" _line "${_line}")
  string(APPEND _body "         \"${_line}\\n\"\n")
endforeach()
set(_source "// Generated from cmake/LsanSuppressions.txt at build time; edit that file instead.
// LeakSanitizer reads these when the process starts, so the program applies its third-party suppressions
// wherever it runs, not only under ctest's LSAN_OPTIONS (which still apply on top).
extern \"C\" const char* __lsan_default_suppressions() {
  return \"\"
${_body}         \"\";
}

// The suppressed leaks are expected: no list of them at exit.
extern \"C\" const char* __lsan_default_options() {
  return \"print_suppressions=0\";
}
")
# Rewritten only when it changes, so an edit of the comments alone recompiles nothing.
if(EXISTS "${OUT}")
  file(READ "${OUT}" _old)
  if(_old STREQUAL _source)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${_source}")
