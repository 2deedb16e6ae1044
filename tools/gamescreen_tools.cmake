# The pictures of the game screen's side column (backgrounds per display size, unit panel
# backgrounds, label box and the strip below the map) in the naval data tree.
# Included from tools/CMakeLists.txt (which defines content_tool and MARVESH_DATA).

add_executable(gen_gamescreen_art ${CMAKE_CURRENT_LIST_DIR}/gamescreen_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content_gen/image.cpp ${CMAKE_CURRENT_LIST_DIR}/content_gen/art_kit.cpp)
content_tool(gen_gamescreen_art)
target_link_libraries(gen_gamescreen_art PRIVATE PkgConfig::CAIRO)

set(GAMESCREEN_ART_STAMP ${CMAKE_CURRENT_BINARY_DIR}/gamescreen_art.stamp)
add_custom_command(OUTPUT ${GAMESCREEN_ART_STAMP}
  COMMAND gen_gamescreen_art ${MARVESH_DATA}
  COMMAND ${CMAKE_COMMAND} -E touch ${GAMESCREEN_ART_STAMP}
  DEPENDS gen_gamescreen_art
  COMMENT "Drawing the game screen's side column pictures"
  VERBATIM)
add_custom_target(marvesh_gamescreen_art ALL DEPENDS ${GAMESCREEN_ART_STAMP})
