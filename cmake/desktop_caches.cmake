# The desktop database (which program opens which type, for "Open with") and the hicolor icon
# cache of an install prefix, brought in line with the files there. A missing tool is named and
# the install or removal goes on: the desktop reads the files without the caches, only later.

# korvane_refresh_desktop_caches(DATA_DIR): DATA_DIR is the prefix's share folder.
function(korvane_refresh_desktop_caches data_dir)
  set(applications "${data_dir}/applications")
  if(IS_DIRECTORY "${applications}")
    file(GLOB entries "${applications}/*.desktop")
    if(NOT entries)
      # Nothing left to list: a database of no programs is only clutter.
      file(REMOVE "${applications}/mimeinfo.cache")
    else()
      korvane_run_cache_tool(update-desktop-database desktop-file-utils
        "\"Open with\" lists Korvane once it has run" -q "${applications}")
      korvane_readable("${applications}/mimeinfo.cache")
    endif()
  endif()
  set(hicolor "${data_dir}/icons/hicolor")
  if(IS_DIRECTORY "${hicolor}")
    file(GLOB_RECURSE icons "${hicolor}/*.png" "${hicolor}/*.svg" "${hicolor}/*.xpm")
    if(NOT icons)
      file(REMOVE "${hicolor}/icon-theme.cache")
    else()
      # -t: a prefix of its own has no index.theme of the hicolor theme.
      korvane_run_cache_tool(gtk-update-icon-cache gtk-update-icon-cache
        "menus show the icon once it has run" -q -t -f "${hicolor}")
      korvane_readable("${hicolor}/icon-theme.cache")
    endif()
  endif()
endfunction()

function(korvane_run_cache_tool tool package consequence)
  find_program(program ${tool} NO_CACHE)
  if(NOT program)
    message(STATUS "${tool} was not found (Debian package ${package}): ${consequence} "
                   "(${tool} ${ARGN})")
    return()
  endif()
  execute_process(COMMAND "${program}" ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE errors)
  list(GET ARGN -1 folder)
  if(result EQUAL 0)
    message(STATUS "Refreshed with ${tool}: ${folder}")
  else()
    message(WARNING "${tool} failed (${result}): ${errors}")
  endif()
endfunction()

# The tools write their caches with the umask's mode; every user's desktop reads them.
function(korvane_readable file)
  if(EXISTS "${file}")
    file(CHMOD "${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endfunction()
