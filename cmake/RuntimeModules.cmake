# Runtime modules (engine/RuntimeModule.h): parts of the program that bring heavy libraries (the window
# and sound, the HTTP client) are built as shared modules beside the executable and loaded when first
# needed. A module links only its own libraries; it reaches the engine, the sdk and the standard
# libraries through the executable, which exports its symbols. In the test builds, where the engine and the
# sdk are shared libraries (cmake/SharedLibraries.cmake), a module links the shared library it calls
# instead, so that it meets the one copy the executable has loaded.

# The code of a module as an object library `name`, compiled position-independent with the usage
# requirements of `BASE` (the library whose code it calls); `LIBRARIES` are the module's own libraries.
# A test program links `name` and so has the module built in (`BASE` and `LIBRARIES` come with it).
function(dromak_module_objects name)
  cmake_parse_arguments(PARSE_ARGV 1 _arg "" "BASE" "LIBRARIES;SOURCES")
  add_library(${name} OBJECT ${_arg_SOURCES})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON DROMAK_MODULE_LIBRARIES "${_arg_LIBRARIES}"
                        DROMAK_MODULE_BASE "${_arg_BASE}")
  target_link_libraries(${name} PUBLIC ${_arg_BASE} ${_arg_LIBRARIES})
endfunction()

# The module "<name>.so" from the object library `objects`, declared in the folder of `executable` so that
# it is built beside it; building the executable builds its modules.
function(dromak_runtime_module name executable objects)
  # The objects as sources, not as a linked library: the base library must stay out of the module.
  add_library(${name} MODULE $<TARGET_OBJECTS:${objects}>)
  get_target_property(_libraries ${objects} DROMAK_MODULE_LIBRARIES)
  target_link_libraries(${name} PRIVATE ${_libraries})
  if(DROMAK_SHARED_LIBRARIES)
    get_target_property(_base ${objects} DROMAK_MODULE_BASE)
    target_link_libraries(${name} PRIVATE ${_base})
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
  endif()
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME "${name}")
  add_dependencies(${executable} ${name})
endfunction()

# `executable` exports its symbols to the modules it loads, and carries the whole of each library in
# `libraries` (however little of it the executable itself calls), so that every symbol a module needs is
# there. Shared libraries are whole already: the executable only exports its own symbols then.
function(dromak_module_host executable)
  set_target_properties(${executable} PROPERTIES ENABLE_EXPORTS ON)
  if(DROMAK_SHARED_LIBRARIES)
    return()
  endif()
  foreach(_library IN LISTS ARGN)
    target_link_options(${executable} PRIVATE "LINKER:--whole-archive" "$<TARGET_FILE:${_library}>"
                        "LINKER:--no-whole-archive")
  endforeach()
endfunction()

# `executable` exports only the symbols its `modules` take from it (their undefined ones, and the weak ones
# that must resolve to the executable's one copy: inline variables, template statics, type information)
# instead of all of its own: the dynamic symbol table, its strings and its hash stay a few kilobytes, not
# megabytes mapped into every run. The list is read from the built modules before the executable links.
# Test builds (shared libraries) keep exporting everything.
function(dromak_export_for_modules executable)
  if(DROMAK_SHARED_LIBRARIES)
    return()
  endif()
  set(_list "${CMAKE_CURRENT_BINARY_DIR}/${executable}.dynamic-list")
  set(_files "")
  foreach(_module IN LISTS ARGN)
    list(APPEND _files "$<TARGET_FILE:${_module}>")
  endforeach()
  add_custom_command(OUTPUT "${_list}"
    COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${_list}" "-DMODULES=${_files}" "-DNM=${CMAKE_NM}"
            -P "${PROJECT_SOURCE_DIR}/cmake/ModuleImports.cmake"
    DEPENDS ${ARGN} "${PROJECT_SOURCE_DIR}/cmake/ModuleImports.cmake"
    COMMENT "Listing the symbols ${executable} exports to its modules"
    VERBATIM)
  add_custom_target(${executable}_dynamic_list DEPENDS "${_list}")
  add_dependencies(${executable} ${executable}_dynamic_list)
  set_target_properties(${executable} PROPERTIES ENABLE_EXPORTS OFF)
  set_property(TARGET ${executable} APPEND PROPERTY LINK_DEPENDS "${_list}")
  target_link_options(${executable} PRIVATE "LINKER:--dynamic-list=${_list}")
endfunction()
