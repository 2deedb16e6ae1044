# The pictures of the scenario selection and the level chart, and the nation texts, in the
# naval data tree. Included from tools/CMakeLists.txt, which defines screen_art().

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
screen_art(selection_art COMMENT "Drawing the scenario selection and level chart pictures" ALSO ${NATION_TEXT_STAMP})
