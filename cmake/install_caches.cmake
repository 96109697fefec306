# Run by `cmake --install` after every file is laid out: refreshes the desktop database and the
# icon cache of the prefix, so that "Open with" offers the program at once. A staged install
# (DESTDIR, for a package) leaves that to the package's own scripts on the target machine.
include("${CMAKE_CURRENT_LIST_DIR}/desktop_caches.cmake")
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  message(STATUS "DESTDIR is set: the desktop database and the icon cache are left to the "
                 "package's scripts")
  return()
endif()
korvane_refresh_desktop_caches("${CMAKE_INSTALL_PREFIX}/${KORVANE_DATADIR}")
