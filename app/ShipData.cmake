# Lays out the data folder the executable reads beside it, in cmake -P script mode:
#   -DSOURCE=<the repository's data/> -DDEST=<the folder beside the executable> -DDEVELOPER=ON|OFF
# A developer build reads the repository's data as it stands (DEST is a link to SOURCE). A player build
# reads the same data except that each file of SOURCE/settings/player/ replaces its namesake in settings/:
# DEST is a folder of links to SOURCE's entries, with a settings/ folder of links to the chosen files.
# Switching between the two replaces DEST; nothing is ever removed inside SOURCE.
cmake_minimum_required(VERSION 3.25)

if(DEVELOPER AND IS_SYMLINK "${DEST}")
  file(READ_SYMLINK "${DEST}" _target)
  if(_target STREQUAL "${SOURCE}")
    return()
  endif()
endif()
if(IS_SYMLINK "${DEST}")
  file(REMOVE "${DEST}")
elseif(IS_DIRECTORY "${DEST}")
  # Holds only links (made below); links are removed, never followed.
  file(REMOVE_RECURSE "${DEST}")
endif()

if(DEVELOPER)
  file(CREATE_LINK "${SOURCE}" "${DEST}" SYMBOLIC)
  return()
endif()

file(MAKE_DIRECTORY "${DEST}/settings")
file(GLOB _entries RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(_entry IN LISTS _entries)
  if(NOT _entry STREQUAL "settings")
    file(CREATE_LINK "${SOURCE}/${_entry}" "${DEST}/${_entry}" SYMBOLIC)
  endif()
endforeach()
file(GLOB _settings RELATIVE "${SOURCE}/settings" "${SOURCE}/settings/*")
foreach(_file IN LISTS _settings)
  if(_file STREQUAL "player")
    continue()
  endif()
  if(EXISTS "${SOURCE}/settings/player/${_file}")
    file(CREATE_LINK "${SOURCE}/settings/player/${_file}" "${DEST}/settings/${_file}" SYMBOLIC)
  else()
    file(CREATE_LINK "${SOURCE}/settings/${_file}" "${DEST}/settings/${_file}" SYMBOLIC)
  endif()
endforeach()
