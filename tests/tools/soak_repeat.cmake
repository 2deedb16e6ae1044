# The soak player plays one mission twice in one run: each mission starts on the same virtual
# time of day, so the two plays are the same move for move and a mission that broke in a long
# run breaks again when played alone. Run as cmake -DSOAK=... -DSCENARIO=... -DTURNS=...
# [-DSPACE=ON] -P this file, in the data tree of the program.
if(SPACE)
  set(program --space)
endif()
execute_process(COMMAND ${SOAK} ${program} --scenario ${SCENARIO} --scenario ${SCENARIO} --turns ${TURNS}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "soak failed (${result}):\n${out}\n${err}")
endif()
# The mission lines without their real-time figure.
string(REGEX MATCHALL "scenario [0-9]+ \"[^\n]*" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected two mission lines:\n${out}")
endif()
list(TRANSFORM lines REPLACE ", [0-9]+ ms$" "")
list(GET lines 0 first)
list(GET lines 1 second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the same mission played twice differs:\n${first}\n${second}")
endif()
message(STATUS "${first}")
