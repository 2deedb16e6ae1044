# The headquarters picture in the naval data tree.
# Included from tools/CMakeLists.txt (which defines content_tool and MARVESH_DATA).

add_executable(gen_hq_art ${CMAKE_CURRENT_LIST_DIR}/hq_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../content_gen/image.cpp ${CMAKE_CURRENT_LIST_DIR}/../content_gen/art_kit.cpp)
content_tool(gen_hq_art)
target_link_libraries(gen_hq_art PRIVATE PkgConfig::CAIRO)

set(HQ_ART_STAMP ${CMAKE_CURRENT_BINARY_DIR}/hq_art.stamp)
add_custom_command(OUTPUT ${HQ_ART_STAMP}
  COMMAND gen_hq_art ${MARVESH_DATA}
  COMMAND ${CMAKE_COMMAND} -E touch ${HQ_ART_STAMP}
  DEPENDS gen_hq_art
  COMMENT "Drawing the headquarters picture"
  VERBATIM)
add_custom_target(marvesh_hq_art ALL DEPENDS ${HQ_ART_STAMP})
