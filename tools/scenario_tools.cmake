# Content of the naval data tree that comes from content/: the map object files, the initial
# forces file, the ship-name files, and the scenario list file written by the program's own
# scenario-base step. Included from tools/CMakeLists.txt (which defines content_tool,
# MARVESH_DATA, COAST_PIECES_FILE and the coast_scheme library).

set(SCENARIO_CONTENT ${CMAKE_SOURCE_DIR}/content)
file(GLOB MAP_SOURCES CONFIGURE_DEPENDS ${SCENARIO_CONTENT}/maps/*.map)
file(GLOB SHIP_NAME_SOURCES CONFIGURE_DEPENDS ${SCENARIO_CONTENT}/ship_names/*.txt)

add_executable(map_objects_tool ${CMAKE_CURRENT_LIST_DIR}/map_objects_tool.cpp)
content_tool(map_objects_tool)
target_link_libraries(map_objects_tool PRIVATE coast_scheme)

add_executable(forces_tool ${CMAKE_CURRENT_LIST_DIR}/forces_tool.cpp)
content_tool(forces_tool)

add_executable(ship_names_tool ${CMAKE_CURRENT_LIST_DIR}/ship_names_tool.cpp)
content_tool(ship_names_tool)

# Runs the engine's own scenario-base step, so it is built like the engine.
add_executable(scenario_base_tool ${CMAKE_CURRENT_LIST_DIR}/scenario_base_tool.cpp)
target_link_libraries(scenario_base_tool PRIVATE engine)

set(MAPS_STAMP ${CMAKE_CURRENT_BINARY_DIR}/maps.stamp)
add_custom_command(OUTPUT ${MAPS_STAMP}
  COMMAND map_objects_tool ${COAST_PIECES_FILE} ${MARVESH_DATA}/BAZE/ZEM ${MAP_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${MAPS_STAMP}
  DEPENDS map_objects_tool ${MAP_SOURCES} ${COAST_PIECES_FILE}
  COMMENT "Writing the naval map object files"
  VERBATIM)

set(FORCES_FILE ${MARVESH_DATA}/BAZE/TAKT.TXT)
add_custom_command(OUTPUT ${FORCES_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MARVESH_DATA}/BAZE
  COMMAND forces_tool ${SCENARIO_CONTENT}/forces.txt ${FORCES_FILE}
  DEPENDS forces_tool ${SCENARIO_CONTENT}/forces.txt
  COMMENT "Writing the initial forces file"
  VERBATIM)

set(NAMES_STAMP ${CMAKE_CURRENT_BINARY_DIR}/ship_names.stamp)
add_custom_command(OUTPUT ${NAMES_STAMP}
  COMMAND ship_names_tool ${MARVESH_DATA}/BAZE/IME ${SHIP_NAME_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${NAMES_STAMP}
  DEPENDS ship_names_tool ${SHIP_NAME_SOURCES}
  COMMENT "Writing the ship-name files"
  VERBATIM)

set(SCENARIO_FILE ${MARVESH_DATA}/BAZE/SCEN/SCENARIO2.FLS)
add_custom_command(OUTPUT ${SCENARIO_FILE}
  COMMAND scenario_base_tool ${MARVESH_DATA} 2
  DEPENDS scenario_base_tool
  COMMENT "Writing the scenario list file of edition 2"
  VERBATIM)

add_custom_target(marvesh_scenarios ALL DEPENDS ${MAPS_STAMP} ${FORCES_FILE} ${NAMES_STAMP} ${SCENARIO_FILE})

# The soak player: plays shipped missions headless with the real rules (see tools/soak.cpp).
add_executable(soak ${CMAKE_CURRENT_LIST_DIR}/soak.cpp)
target_link_libraries(soak PRIVATE app_forms)
