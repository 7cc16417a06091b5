# The engine, the sdk and the game library. The player's build (the release preset, tests off) links them
# statically into the one executable, which hands them on to its loaded modules (cmake/RuntimeModules.cmake).
# The test builds (DROMAK_SHARED_LIBRARIES, on with the tests) build them as shared libraries instead: the
# test executables, the fuzz targets and the executable then share one copy of the game code on disk, and
# each process holds one copy of every static (the log, the registries, the service locator), however many
# of these libraries and modules it loads.

if(DROMAK_SHARED_LIBRARIES)
  # One code model for every object, so that each precompiled header fits every target that reuses it.
  add_compile_options(-fPIC)
endif()

# A library of the tree: shared in the test builds, where it links completely (every symbol it calls is
# defined by itself or by the libraries it names), static otherwise.
function(dromak_add_library name)
  if(DROMAK_SHARED_LIBRARIES)
    add_library(${name} SHARED ${ARGN})
    # Every symbol is exported (the default visibility); no <name>_EXPORTS macro, which would keep the
    # libraries from sharing one precompiled header.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
  else()
    add_library(${name} STATIC ${ARGN})
  endif()
endfunction()
