# Runs the built olvane-deal --solve on standard input and on a file: answered lines on stdout,
# a line that is no puzzle named on stderr with exit status 1, output that cannot be written
# ending it with 1 too, and input that cannot be read at all (a directory, a closed stdin) with 2.
set(puzzle "3.7.69.25.....7..99..31.........3.7.64.7....273.5..4.8.7.8..693.6.97.15.5..1.6..7")
set(answer "317469825456287319928315746285643971641798532739521468172854693863972154594136287")
execute_process(COMMAND sh -c "printf '%s\\nnot a puzzle\\n' \"$1\" | \"$0\" --solve" ${TOOL} ${puzzle}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT out STREQUAL "1 ${answer} single\n"
   OR NOT err STREQUAL "olvane-deal: line 2: no puzzle (81 squares of 1-9, '.' or '0')\n")
  message(FATAL_ERROR "stdin: status ${status}, out '${out}', err '${err}'")
endif()

# The deal's own output read back from a file: every puzzle of it has one answer and rates single.
execute_process(COMMAND sh -c "\"$0\" --level 4 --count 20 > \"$1\" && \"$0\" --solve \"$1\"" ${TOOL} ${WORK}/deals.txt
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "1 [1-9]+ single\n" lines "${out}")
list(LENGTH lines answered)
if(NOT status EQUAL 0 OR NOT answered EQUAL 20 OR NOT err STREQUAL "")
  message(FATAL_ERROR "file: status ${status}, out '${out}', err '${err}'")
endif()

execute_process(COMMAND sh -c "printf '%s\\n' \"$1\" | \"$0\" --solve >/dev/full" ${TOOL} ${puzzle}
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT err STREQUAL "olvane-deal: cannot write output: No space left on device\n")
  message(FATAL_ERROR "full output: status ${status}, err '${err}'")
endif()

# Input that cannot be read at all is a bad call: status 2, the reason, the usage, no output.
# Each row: what the shell runs after the tool's path, and the start of the message.
set(unreadable
  "--solve \"$1\"|olvane-deal: cannot read '${WORK}': Is a directory"
  "--solve <&-|olvane-deal: cannot read standard input: it is closed"
  "--solve - <&-|olvane-deal: cannot read standard input: it is closed")
foreach(row IN LISTS unreadable)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 call)
  list(GET row 1 message)
  execute_process(COMMAND sh -c "\"$0\" ${call}" ${TOOL} ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${err}" "${message}\nusage: olvane-deal" at)
  if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT at EQUAL 0)
    message(FATAL_ERROR "${call}: status ${status}, out '${out}', err '${err}'")
  endif()
endforeach()

# A closed standard input does not matter when a FILE is named.
execute_process(COMMAND sh -c "printf '%s\\n' \"$1\" > \"$2\" && \"$0\" --solve \"$2\" <&-" ${TOOL} ${puzzle} ${WORK}/one.txt
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "1 ${answer} single\n")
  message(FATAL_ERROR "file with stdin closed: status ${status}, out '${out}', err '${err}'")
endif()
