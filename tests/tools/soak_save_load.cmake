# The soak player saves shipped missions where it stops, at several turns; each saved game is
# loaded (the loaded game must pass the map checker), saved again at once and compared with the
# first byte for byte. Then one mission plays on from its saved game, is saved and loaded again.
# Run as cmake -DSOAK=... -DOUT=... [-DSPACE=ON] -P this file, in the data tree of the program:
# SPACE plays the space program's missions.
file(MAKE_DIRECTORY ${OUT})

# Each scenario record with the turns played before its save (record:turns), and the mission
# played on from a saved game.
if(SPACE)
  set(program --space)
  set(missions 1:1 9:3 12:8 27:4 45:6 16:2)
  set(played_on 12)
else()
  set(program)
  set(missions 20:1 20:8 45:4 33:12 60:2 10:6)
  set(played_on 20)
endif()

function(run_soak)
  execute_process(COMMAND ${SOAK} ${program} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "soak ${ARGN} failed (${result}):\n${out}\n${err}")
  endif()
  message(STATUS "${out}")
endfunction()

foreach(mission ${missions})
  string(REPLACE ":" ";" mission ${mission})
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
    "--scenario;${played_on};--turns;3;--save;${OUT}/first.sav"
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
