# Runs the built olvane-deal: a good call prints one line and exits 0, a bad one exits 2 with nothing on stdout.
execute_process(COMMAND ${TOOL} --number 39 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "^39 36 [.1-9]+\n$")
  message(FATAL_ERROR "good call: status ${status}, out '${out}', err '${err}'")
endif()
execute_process(COMMAND ${TOOL} --level 9 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "usage: olvane-deal")
  message(FATAL_ERROR "bad call: status ${status}, out '${out}', err '${err}'")
endif()
