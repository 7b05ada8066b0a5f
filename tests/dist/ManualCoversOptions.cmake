# Checks that a manual page has an entry (a .TP paragraph headed by the
# option) for every option that the program's --help lists. Called as cmake -DPROGRAM=<path> -DPAGE=<roff file> -P ManualCoversOptions.cmake

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        ${PROGRAM} --help
  RESULT_VARIABLE status
  OUTPUT_VARIABLE help
  ERROR_VARIABLE help)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "'${PROGRAM} --help' ended with '${status}':\n${help}")
endif()
file(READ ${PAGE} page)

string(REGEX MATCHALL "(^|[ \n])--?[a-zA-Z][a-zA-Z-]*" options "${help}")
if(NOT options)
  message(FATAL_ERROR "'${PROGRAM} --help' lists no option:\n${help}")
endif()
set(missing)
foreach(option IN LISTS options)
  string(STRIP "${option}" option)
  # --level is written \-\-level in roff; in the pattern a backslash is \\.
  string(REPLACE "-" "\\\\-" roff_pattern "${option}")
  if(NOT page MATCHES "\n\\.TP\n\\.B[IR]? [^\n]*${roff_pattern}([^a-zA-Z\\]|\n)")
    list(APPEND missing ${option})
  endif()
endforeach()
if(missing)
  list(REMOVE_DUPLICATES missing)
  message(FATAL_ERROR "${PAGE} does not describe: ${missing}")
endif()
list(REMOVE_DUPLICATES options)
list(LENGTH options count)
message("${PAGE} describes all ${count} options of ${PROGRAM} --help")
