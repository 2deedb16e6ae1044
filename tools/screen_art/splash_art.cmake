# The loading screen's backgrounds, the emblem and the two logos the splash and the menu draw,
# and the backdrop pictures behind the menus, in the naval data tree.
# Included from tools/CMakeLists.txt (which defines content_tool and MARVESH_DATA).

add_executable(gen_splash_art ${CMAKE_CURRENT_LIST_DIR}/splash_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../content_gen/image.cpp ${CMAKE_CURRENT_LIST_DIR}/../content_gen/art_kit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../content_gen/jpeg_writer.cpp)
content_tool(gen_splash_art)
target_link_libraries(gen_splash_art PRIVATE PkgConfig::CAIRO JPEG::JPEG)

set(SPLASH_ART_STAMP ${CMAKE_CURRENT_BINARY_DIR}/splash_art.stamp)
add_custom_command(OUTPUT ${SPLASH_ART_STAMP}
  COMMAND gen_splash_art ${MARVESH_DATA}
  COMMAND ${CMAKE_COMMAND} -E touch ${SPLASH_ART_STAMP}
  DEPENDS gen_splash_art
  COMMENT "Drawing the loading screen and backdrop pictures"
  VERBATIM)
add_custom_target(marvesh_splash_art ALL DEPENDS ${SPLASH_ART_STAMP})
