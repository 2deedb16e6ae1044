# The text data of the space data tree, from content/space/: the map object files, the initial
# forces file, the unit-name files of the twelve sides, the level chart, the rank titles, the
# texts the nation text screen shows before a campaign, and
# the scenario list file written by the space program's own scenario-base step. The same tools
# as the naval tree, with their space switch. Included from tools/CMakeLists.txt after
# scenario_tools.cmake, which builds the tools.

set(QUORVEX_DATA ${ENGINE_DATA_DIR}/quorvex)
set(SPACE_CONTENT ${CMAKE_SOURCE_DIR}/content/space)
file(GLOB SPACE_MAP_SOURCES CONFIGURE_DEPENDS ${SPACE_CONTENT}/maps/*.map)
file(GLOB SPACE_NAME_SOURCES CONFIGURE_DEPENDS ${SPACE_CONTENT}/ship_names/*.txt)
file(GLOB SPACE_NATION_TEXTS CONFIGURE_DEPENDS ${SPACE_CONTENT}/nation_texts/*.TXT)

set(SPACE_MAPS_STAMP ${CMAKE_CURRENT_BINARY_DIR}/space_maps.stamp)
add_custom_command(OUTPUT ${SPACE_MAPS_STAMP}
  COMMAND map_objects_tool --space ${QUORVEX_DATA}/BAZE/ZEM ${SPACE_MAP_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${SPACE_MAPS_STAMP}
  DEPENDS map_objects_tool ${SPACE_MAP_SOURCES}
  COMMENT "Writing the space map object files"
  VERBATIM)

set(SPACE_FORCES_FILE ${QUORVEX_DATA}/BAZE/TAKT.TXT)
add_custom_command(OUTPUT ${SPACE_FORCES_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVEX_DATA}/BAZE
  COMMAND forces_tool --space ${SPACE_CONTENT}/forces.txt ${SPACE_FORCES_FILE}
  DEPENDS forces_tool ${SPACE_CONTENT}/forces.txt
  COMMENT "Writing the space initial forces file"
  VERBATIM)

set(SPACE_NAMES_STAMP ${CMAKE_CURRENT_BINARY_DIR}/space_names.stamp)
add_custom_command(OUTPUT ${SPACE_NAMES_STAMP}
  COMMAND ship_names_tool --space ${QUORVEX_DATA}/BAZE/IME ${SPACE_NAME_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${SPACE_NAMES_STAMP}
  DEPENDS ship_names_tool ${SPACE_NAME_SOURCES}
  COMMENT "Writing the space unit-name files"
  VERBATIM)

set(SPACE_LEVEL_FILE ${QUORVEX_DATA}/BAZE/LEVEL.TXT)
set(SPACE_RANK_FILE ${QUORVEX_DATA}/BAZE/RANK/1RANK.TXT)
add_custom_command(OUTPUT ${SPACE_LEVEL_FILE} ${SPACE_RANK_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVEX_DATA}/BAZE/RANK
  COMMAND ${CMAKE_COMMAND} -E copy ${SPACE_CONTENT}/LEVEL.TXT ${SPACE_LEVEL_FILE}
  COMMAND ${CMAKE_COMMAND} -E copy ${SPACE_CONTENT}/1RANK.TXT ${SPACE_RANK_FILE}
  DEPENDS ${SPACE_CONTENT}/LEVEL.TXT ${SPACE_CONTENT}/1RANK.TXT
  COMMENT "Copying the space level chart and rank titles"
  VERBATIM)

set(SPACE_TEXTS_STAMP ${CMAKE_CURRENT_BINARY_DIR}/space_nation_texts.stamp)
add_custom_command(OUTPUT ${SPACE_TEXTS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVEX_DATA}/BAZE/TXT
  COMMAND ${CMAKE_COMMAND} -E copy ${SPACE_NATION_TEXTS} ${QUORVEX_DATA}/BAZE/TXT/
  COMMAND ${CMAKE_COMMAND} -E touch ${SPACE_TEXTS_STAMP}
  DEPENDS ${SPACE_NATION_TEXTS}
  COMMENT "Copying the space nation texts"
  VERBATIM)

set(SPACE_SCENARIO_FILE ${QUORVEX_DATA}/BAZE/SCEN/SCENARIO.FLS)
add_custom_command(OUTPUT ${SPACE_SCENARIO_FILE}
  COMMAND scenario_base_tool ${QUORVEX_DATA} space
  DEPENDS scenario_base_tool
  COMMENT "Writing the space scenario list file"
  VERBATIM)

add_custom_target(quorvex_scenarios ALL
  DEPENDS ${SPACE_MAPS_STAMP} ${SPACE_FORCES_FILE} ${SPACE_NAMES_STAMP} ${SPACE_LEVEL_FILE} ${SPACE_RANK_FILE}
          ${SPACE_TEXTS_STAMP} ${SPACE_SCENARIO_FILE})
