# What `cmake --install` lays out: the program in bin/, its shipped data (read-only) in
# share/korvane/, the desktop entry and the icon in the hicolor theme. An installed program keeps
# the user's files in a per-user folder seeded from share/korvane (see core/shell/program_folder.h).
include(GNUInstallDirs)

set(KORVANE_DIST ${PROJECT_SOURCE_DIR}/dist/linux)
set(KORVANE_ICON_SIZES 16 22 24 32 48 64 128 256)

# The window's own icon, so a portable copy shows it too.
set(icon_files)
foreach(size IN LISTS KORVANE_ICON_SIZES)
  list(APPEND icon_files ${KORVANE_DIST}/icons/korvane-${size}.png)
endforeach()
qt_add_resources(korvane korvane_icon PREFIX /icons BASE ${KORVANE_DIST}/icons FILES ${icon_files})

install(TARGETS korvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/korvane)
install(FILES ${KORVANE_DIST}/korvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KORVANE_DIST}/icons/korvane.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS KORVANE_ICON_SIZES)
  install(FILES ${KORVANE_DIST}/icons/korvane-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME korvane.png)
endforeach()
