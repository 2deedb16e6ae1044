# The backgrounds of the message form (signal pad, airfield, two harbour charts) in the naval
# data tree. Included from tools/CMakeLists.txt (which defines content_tool and MARVESH_DATA).

add_executable(gen_message_art ${CMAKE_CURRENT_LIST_DIR}/message_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../content_gen/image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../content_gen/art_kit.cpp ${CMAKE_CURRENT_LIST_DIR}/../content_gen/jpeg_writer.cpp)
content_tool(gen_message_art)
target_link_libraries(gen_message_art PRIVATE PkgConfig::CAIRO JPEG::JPEG)

set(MESSAGE_ART_STAMP ${CMAKE_CURRENT_BINARY_DIR}/message_art.stamp)
add_custom_command(OUTPUT ${MESSAGE_ART_STAMP}
  COMMAND gen_message_art ${MARVESH_DATA}
  COMMAND ${CMAKE_COMMAND} -E touch ${MESSAGE_ART_STAMP}
  DEPENDS gen_message_art
  COMMENT "Drawing the message form's backgrounds"
  VERBATIM)
add_custom_target(marvesh_message_art ALL DEPENDS ${MESSAGE_ART_STAMP})
