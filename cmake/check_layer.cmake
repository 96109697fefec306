# Fails when a source in one of the folders DIRS (comma-separated, under ROOT) includes a header
# of a layer above it, named by FORBIDDEN (an include prefix such as "app/"). Touches STAMP when
# all is well, so the build runs the check again only when a source changes.
string(REPLACE "," ";" dirs "${DIRS}")
set(offenders "")
foreach(dir IN LISTS dirs)
  file(GLOB_RECURSE sources "${ROOT}/${dir}/*.cpp" "${ROOT}/${dir}/*.h")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${FORBIDDEN}")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH shown "${ROOT}" "${source}")
      string(APPEND offenders "\n  src/${shown}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(offenders)
  message(FATAL_ERROR "The windows (${DIRS}) sit below the application and must not include "
                      "${FORBIDDEN}; pass what they need in instead:${offenders}")
endif()
file(TOUCH "${STAMP}")
