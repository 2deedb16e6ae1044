# The soak player saves shipped missions where it stops, at several turns; each saved game is
# loaded (the loaded game must pass the map checker), saved again at once and compared with the
# first byte for byte. Then one mission plays on from its saved game, is saved and loaded again.
# Run as cmake -DSOAK=... -DOUT=... -P this file.
file(MAKE_DIRECTORY ${OUT})

function(run_soak)
  execute_process(COMMAND ${SOAK} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "soak ${ARGN} failed (${result}):\n${out}\n${err}")
  endif()
  message(STATUS "${out}")
endfunction()

# scenario record and the turns played before the save
foreach(mission "20;1" "20;8" "45;4" "33;12" "60;2" "10;6")
  list(GET mission 0 scenario)
  list(GET mission 1 turns)
  set(first ${OUT}/scenario${scenario}_turn${turns}.sav)
  set(again ${OUT}/scenario${scenario}_turn${turns}_again.sav)
  file(REMOVE ${first} ${again})
  run_soak(--scenario ${scenario} --turns ${turns} --save ${first})
  if(NOT EXISTS ${first})
    message(FATAL_ERROR "scenario ${scenario} wrote no saved game after ${turns} turns")
  endif()
  run_soak(--resave ${first} ${again})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first} ${again} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "scenario ${scenario} saved after ${turns} turns, loaded and saved again differs")
  endif()
endforeach()

foreach(step
    "--scenario;20;--turns;3;--save;${OUT}/first.sav"
    "--load;${OUT}/first.sav;--turns;3;--save;${OUT}/second.sav"
    "--load;${OUT}/second.sav;--turns;1")
  run_soak(${step})
endforeach()
run_soak(--resave ${OUT}/second.sav ${OUT}/second_again.sav)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/second.sav ${OUT}/second_again.sav
  RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "a game played on from a saved game, saved, loaded and saved again differs")
endif()
