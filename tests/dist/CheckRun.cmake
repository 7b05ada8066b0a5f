# Runs a program and checks what it did. Called as
#   cmake -DCOMMAND=<list> [-DENV=VAR=VALUE,...] [-DUNSET_ENV=NAME,...]
#         [-DEXPECT_EXIT=<status>|-DEXPECT_FAILURE=ON] [-DEXPECT_OUTPUT=<regex>]
#         [-DSILENT=ON] -P CheckRun.cmake
# The exit status must be EXPECT_EXIT (default 0), or anything but 0 with
# EXPECT_FAILURE; standard output and error together must match EXPECT_OUTPUT,
# and with SILENT they must be empty.

set(env_arguments)
string(REPLACE "," ";" unset_names "${UNSET_ENV}")
foreach(name IN LISTS unset_names)
  list(APPEND env_arguments --unset=${name})
endforeach()
string(REPLACE "," ";" settings "${ENV}")
list(APPEND env_arguments ${settings})

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env_arguments} ${COMMAND}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  TIMEOUT 60)
message("${output}")

if(NOT DEFINED EXPECT_EXIT)
  set(EXPECT_EXIT 0)
endif()
if(EXPECT_FAILURE)
  if(status STREQUAL "0")
    message(FATAL_ERROR "'${COMMAND}' succeeded; a failure was expected")
  endif()
elseif(NOT status STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "'${COMMAND}' ended with '${status}', expected ${EXPECT_EXIT}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT output MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "the output of '${COMMAND}' does not match '${EXPECT_OUTPUT}'")
endif()
if(SILENT AND NOT output STREQUAL "")
  message(FATAL_ERROR "'${COMMAND}' printed something; it should be silent")
endif()
