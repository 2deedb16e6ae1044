# The pictures of the mission briefing (backgrounds per nation, emblem) and the medal and rank
# insignia sheets in the naval data tree.
# Included from tools/CMakeLists.txt (which defines content_tool and MARVESH_DATA).

add_executable(gen_briefing_art ${CMAKE_CURRENT_LIST_DIR}/briefing_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../content_gen/image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../content_gen/art_kit.cpp ${CMAKE_CURRENT_LIST_DIR}/../content_gen/jpeg_writer.cpp)
content_tool(gen_briefing_art)
target_link_libraries(gen_briefing_art PRIVATE PkgConfig::CAIRO JPEG::JPEG)

set(BRIEFING_ART_STAMP ${CMAKE_CURRENT_BINARY_DIR}/briefing_art.stamp)
add_custom_command(OUTPUT ${BRIEFING_ART_STAMP}
  COMMAND gen_briefing_art ${MARVESH_DATA}
  COMMAND ${CMAKE_COMMAND} -E touch ${BRIEFING_ART_STAMP}
  DEPENDS gen_briefing_art
  COMMENT "Drawing the briefing pictures and the medal and insignia sheets"
  VERBATIM)
add_custom_target(marvesh_briefing_art ALL DEPENDS ${BRIEFING_ART_STAMP})
