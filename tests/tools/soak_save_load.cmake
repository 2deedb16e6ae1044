# The soak player saves a mission where it stops and plays on from that saved game, and the game
# saved again after that is read back whole: run as cmake -DSOAK=... -DOUT=... -P this file.
file(MAKE_DIRECTORY ${OUT})
foreach(step
    "--scenario;20;--turns;3;--save;${OUT}/first.sav"
    "--load;${OUT}/first.sav;--turns;3;--save;${OUT}/second.sav"
    "--load;${OUT}/second.sav;--turns;1")
  execute_process(COMMAND ${SOAK} ${step} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "soak ${step} failed (${result}):\n${out}\n${err}")
  endif()
  message(STATUS "${out}")
endforeach()
