# The pictures of the end of a mission, the score tables and the buy screen's strip in the naval
# data tree. Included from tools/CMakeLists.txt (which defines content_tool and MARVESH_DATA).

add_executable(gen_mission_end_art ${CMAKE_CURRENT_LIST_DIR}/mission_end_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../content_gen/image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../content_gen/art_kit.cpp ${CMAKE_CURRENT_LIST_DIR}/../content_gen/jpeg_writer.cpp)
content_tool(gen_mission_end_art)
target_link_libraries(gen_mission_end_art PRIVATE PkgConfig::CAIRO JPEG::JPEG)

set(MISSION_END_ART_STAMP ${CMAKE_CURRENT_BINARY_DIR}/mission_end_art.stamp)
add_custom_command(OUTPUT ${MISSION_END_ART_STAMP}
  COMMAND gen_mission_end_art ${MARVESH_DATA}
  COMMAND ${CMAKE_COMMAND} -E touch ${MISSION_END_ART_STAMP}
  DEPENDS gen_mission_end_art
  COMMENT "Drawing the pictures of the end of a mission and the score tables"
  VERBATIM)
add_custom_target(marvesh_mission_end_art ALL DEPENDS ${MISSION_END_ART_STAMP})
