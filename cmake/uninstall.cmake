# `cmake --build BUILD --target uninstall`: removes what the last `cmake --install` of this build
# folder laid out (install_manifest.txt), refreshes the desktop database and the icon cache it
# had refreshed, and takes away the folders it made once they are empty (install_folders.cmake).
# Files of the user's (the per-user folder under the data home) are never touched.
include("${CMAKE_CURRENT_LIST_DIR}/desktop_caches.cmake")
set(manifest "${KORVANE_BUILD}/install_manifest.txt")
set(record "${KORVANE_BUILD}/install_folders.cmake")
if(NOT EXISTS "${manifest}" OR NOT EXISTS "${record}")
  message(FATAL_ERROR "Nothing to remove: ${KORVANE_BUILD} holds no record of an install "
                      "(install_manifest.txt, install_folders.cmake)")
endif()
include("${record}")

file(STRINGS "${manifest}" files)
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    file(REMOVE "${file}")
  endif()
endforeach()
list(LENGTH files count)
message(STATUS "Removed the ${count} files installed into ${KORVANE_INSTALLED_PREFIX}")

if(KORVANE_STAGED)
  message(STATUS "A staged install (DESTDIR): its caches are left to the package's scripts")
else()
  korvane_refresh_desktop_caches("${KORVANE_INSTALLED_DATADIR}")
endif()

# The program's own data folder goes whole once its files are gone (only empty folders are left
# of it), then every folder the install made, deepest first, when nothing else is in it.
function(remove_if_empty folder)
  file(GLOB left "${folder}/*" "${folder}/.*")
  list(FILTER left EXCLUDE REGEX "/\\.\\.?$")
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}" AND NOT left)
    file(REMOVE_RECURSE "${folder}")
  endif()
endfunction()

set(data "${KORVANE_INSTALLED_DATADIR}/korvane")
set(folders "")
if(IS_DIRECTORY "${data}")
  file(GLOB_RECURSE inside LIST_DIRECTORIES true "${data}/*")
  foreach(path IN LISTS inside)
    if(IS_DIRECTORY "${path}")
      list(APPEND folders "${path}")
    endif()
  endforeach()
  list(APPEND folders "${data}")
endif()
list(APPEND folders ${KORVANE_CREATED_FOLDERS})
# Deepest first: a longer path is never the parent of a shorter one.
set(ordered "")
foreach(folder IN LISTS folders)
  string(LENGTH "${folder}" length)
  math(EXPR key "100000 - ${length}")
  list(APPEND ordered "${key}|${folder}")
endforeach()
list(SORT ordered COMPARE NATURAL)
foreach(entry IN LISTS ordered)
  string(REGEX REPLACE "^[0-9]+\\|" "" folder "${entry}")
  remove_if_empty("${folder}")
endforeach()
file(REMOVE "${manifest}" "${record}")
