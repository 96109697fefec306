# What `cmake --install` lays out: the program in bin/, its shipped data (read-only) in
# share/korvane/, the desktop entry, the AppStream metainfo, the manual page and the icon in the
# hicolor theme; then it refreshes the prefix's desktop database and icon cache. An installed
# program keeps the user's files in a per-user folder filled from share/korvane (see
# core/shell/program_folder.h). `cmake --build BUILD --target uninstall` takes it all away again.
include(GNUInstallDirs)

set(KORVANE_DIST ${PROJECT_SOURCE_DIR}/dist/linux)
set(KORVANE_ICON_SIZES 16 22 24 32 48 64 128 256)
# Other users read the installed program whatever the umask of the one who installs it.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The window's own icon, so a portable copy shows it too.
set(icon_files)
foreach(size IN LISTS KORVANE_ICON_SIZES)
  list(APPEND icon_files ${KORVANE_DIST}/icons/korvane-${size}.png)
endforeach()
qt_add_resources(korvane korvane_icon PREFIX /icons BASE ${KORVANE_DIST}/icons FILES ${icon_files})

# The folders the install may make, noted before the first file so the removal knows its own.
set(icon_dirs ${CMAKE_INSTALL_DATADIR}/icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor
  ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable
  ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS KORVANE_ICON_SIZES)
  list(APPEND icon_dirs ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
set(layout ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR} ${CMAKE_INSTALL_DATADIR}/applications
  ${CMAKE_INSTALL_DATADIR}/metainfo ${CMAKE_INSTALL_MANDIR} ${CMAKE_INSTALL_MANDIR}/man1
  ${icon_dirs})
install(CODE "
  set(KORVANE_RECORD \"${PROJECT_BINARY_DIR}/install_folders.cmake\")
  set(KORVANE_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
  set(KORVANE_LAYOUT \"${layout}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/install_folders.cmake)

install(TARGETS korvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/korvane)
install(FILES ${KORVANE_DIST}/korvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KORVANE_DIST}/org.korvane.Korvane.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KORVANE_DIST}/korvane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KORVANE_DIST}/icons/korvane.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS KORVANE_ICON_SIZES)
  install(FILES ${KORVANE_DIST}/icons/korvane-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME korvane.png)
endforeach()

install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/install_caches.cmake)

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DKORVANE_BUILD=${PROJECT_BINARY_DIR}
    -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
  COMMENT "Removing what the last install of this build laid out"
  VERBATIM)
