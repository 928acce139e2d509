# Runs the built olvane-deal: a good call prints one line and exits 0, a bad one exits 2 with nothing on stdout,
# and output that cannot be written (a full device, a closed stdout) ends it with 1 and the reason on stderr.
execute_process(COMMAND ${TOOL} --number 39 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "^39 36 [.1-9]+\n$")
  message(FATAL_ERROR "good call: status ${status}, out '${out}', err '${err}'")
endif()
execute_process(COMMAND ${TOOL} --level 9 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "usage: olvane-deal")
  message(FATAL_ERROR "bad call: status ${status}, out '${out}', err '${err}'")
endif()

set(full "olvane-deal: cannot write output: No space left on device\n")
set(closed "olvane-deal: cannot write output: Bad file descriptor\n")
foreach(case "--count 3 >/dev/full|${full}" "--help >/dev/full|${full}" "--count 3 >&-|${closed}"
             "--help >&-|${closed}")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 redirect)
  list(GET parts 1 expected)
  execute_process(COMMAND sh -c "\"$0\" ${redirect}" ${TOOL} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 1 OR NOT err STREQUAL expected)
    message(FATAL_ERROR "olvane-deal ${redirect}: status ${status}, err '${err}'")
  endif()
endforeach()
