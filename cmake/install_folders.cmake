# Run by `cmake --install` before any file is laid out: notes the prefix and which folders of the
# layout (KORVANE_LAYOUT, relative to the prefix) the install is about to make, in KORVANE_RECORD,
# so that the removal (cmake/uninstall.cmake) takes away the folders the install made and no
# other. Installing again into the same prefix keeps the folders noted the first time. The folders
# it makes are made here, open to every reader whatever the umask of the one who installs: cmake
# would give them the umask's mode.
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(created "")
if(EXISTS "${KORVANE_RECORD}")
  include("${KORVANE_RECORD}")
  if(KORVANE_INSTALLED_PREFIX STREQUAL prefix)
    set(created ${KORVANE_CREATED_FOLDERS})
  endif()
endif()
foreach(folder "" ${KORVANE_LAYOUT})
  string(REGEX REPLACE "/$" "" path "${prefix}/${folder}")
  if(NOT IS_DIRECTORY "${path}")
    list(APPEND created "${path}")
    file(MAKE_DIRECTORY "${path}")
    file(CHMOD "${path}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
      GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
list(REMOVE_DUPLICATES created)
set(staged FALSE)
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  set(staged TRUE)
endif()
file(WRITE "${KORVANE_RECORD}"
  "set(KORVANE_INSTALLED_PREFIX \"${prefix}\")\n"
  "set(KORVANE_INSTALLED_DATADIR \"${prefix}/${KORVANE_DATADIR}\")\n"
  "set(KORVANE_STAGED ${staged})\n"
  "set(KORVANE_CREATED_FOLDERS \"${created}\")\n")
