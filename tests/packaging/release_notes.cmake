# Fails unless the man page renders without a single warning, and it and the metainfo name this
# version as the latest release, on the same day. Run with -DVERSION=... -DPACKAGING=folder.
file(READ ${PACKAGING}/org.cindrelmo.Cindrelmo.metainfo.xml metainfo)
file(READ ${PACKAGING}/cindrelmo.6 page)

string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" release "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "The metainfo's latest release is \"${CMAKE_MATCH_1}\", not ${VERSION}")
endif()
set(date ${CMAKE_MATCH_2})
set(heading ".TH CINDRELMO 6 ${date} \"Cindrelmo ${VERSION}\" \"Games\"")
string(FIND "${page}" "${heading}\n" at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "The man page does not start with: ${heading}")
endif()

execute_process(COMMAND groff -man -Tutf8 -ww -z ${PACKAGING}/cindrelmo.6 RESULT_VARIABLE failed
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed OR NOT output STREQUAL "")
  message(FATAL_ERROR "groff: ${failed}\n${output}")
endif()
