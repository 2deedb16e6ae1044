# The pictures of the scenario selection and the level chart, and the nation texts, in the
# naval data tree. Included from tools/CMakeLists.txt (which defines content_tool and MARVESH_DATA).

add_executable(gen_selection_art ${CMAKE_CURRENT_LIST_DIR}/selection_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../content_gen/image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../content_gen/art_kit.cpp ${CMAKE_CURRENT_LIST_DIR}/../content_gen/jpeg_writer.cpp)
content_tool(gen_selection_art)
target_link_libraries(gen_selection_art PRIVATE PkgConfig::CAIRO JPEG::JPEG)

set(SELECTION_ART_STAMP ${CMAKE_CURRENT_BINARY_DIR}/selection_art.stamp)
add_custom_command(OUTPUT ${SELECTION_ART_STAMP}
  COMMAND gen_selection_art ${MARVESH_DATA}
  COMMAND ${CMAKE_COMMAND} -E touch ${SELECTION_ART_STAMP}
  DEPENDS gen_selection_art
  COMMENT "Drawing the scenario selection and level chart pictures"
  VERBATIM)

# The nation texts the campaign shows before its first briefing.
set(NATION_TEXT_SOURCES
  ${CMAKE_SOURCE_DIR}/content/nation_texts/USA.TXT ${CMAKE_SOURCE_DIR}/content/nation_texts/ger.TXT
  ${CMAKE_SOURCE_DIR}/content/nation_texts/GB.TXT ${CMAKE_SOURCE_DIR}/content/nation_texts/JAP.TXT)
set(NATION_TEXT_STAMP ${CMAKE_CURRENT_BINARY_DIR}/nation_texts.stamp)
add_custom_command(OUTPUT ${NATION_TEXT_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MARVESH_DATA}/BAZE/TXT
  COMMAND ${CMAKE_COMMAND} -E copy ${NATION_TEXT_SOURCES} ${MARVESH_DATA}/BAZE/TXT/
  COMMAND ${CMAKE_COMMAND} -E touch ${NATION_TEXT_STAMP}
  DEPENDS ${NATION_TEXT_SOURCES}
  COMMENT "Copying the nation texts"
  VERBATIM)
add_custom_target(marvesh_selection_art ALL DEPENDS ${SELECTION_ART_STAMP} ${NATION_TEXT_STAMP})
