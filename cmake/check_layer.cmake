# Fails when a source in one of the folders DIRS (comma-separated, under ROOT) includes a header
# of a layer above it, named by FORBIDDEN (an include prefix such as "app/"), or one that only a
# lower layer may use; WHY, when given, says which. Offenders are named with PREFIX (default
# "src/") before their path under ROOT. Touches STAMP when all is well, so the build runs the
# check again only when a source changes.
if(NOT DEFINED PREFIX)
  set(PREFIX "src/")
endif()
string(REPLACE "," ";" dirs "${DIRS}")
set(offenders "")
foreach(dir IN LISTS dirs)
  file(GLOB_RECURSE sources "${ROOT}/${dir}/*.cpp" "${ROOT}/${dir}/*.h")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${FORBIDDEN}")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH shown "${ROOT}" "${source}")
      string(APPEND offenders "\n  ${PREFIX}${shown}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(offenders AND WHY)
  message(FATAL_ERROR "${WHY}:${offenders}")
elseif(offenders)
  message(FATAL_ERROR "The windows (${DIRS}) sit below the application and must not include "
                      "${FORBIDDEN}; pass what they need in instead:${offenders}")
endif()
file(TOUCH "${STAMP}")
