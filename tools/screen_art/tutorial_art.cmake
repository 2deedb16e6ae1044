# The tutorial's page pictures (BMP/tut/tut1..5.JPG) in the naval data tree: scenes of a shipped
# mission's map drawn by the game's own painters from the built sprite sheets, with the orders
# and ranges marked over them. The generator links the engine, so it runs after the sprite
# sheets and the scenario base are built. Included from tools/CMakeLists.txt.
add_executable(gen_tutorial_art ${CMAKE_CURRENT_LIST_DIR}/tutorial_art.cpp
  ${CMAKE_SOURCE_DIR}/tools/content_gen/image.cpp ${CMAKE_SOURCE_DIR}/tools/content_gen/jpeg_writer.cpp)
target_include_directories(gen_tutorial_art PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(gen_tutorial_art PRIVATE engine PkgConfig::CAIRO JPEG::JPEG)

set(TUTORIAL_ART_STAMP ${CMAKE_CURRENT_BINARY_DIR}/tutorial_art.stamp)
add_custom_command(OUTPUT ${TUTORIAL_ART_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:gen_tutorial_art> ${MARVESH_DATA}
  COMMAND ${CMAKE_COMMAND} -E touch ${TUTORIAL_ART_STAMP}
  DEPENDS gen_tutorial_art ${SPRITES_STAMP} ${SCENARIO_FILE}
  COMMENT "Drawing the tutorial's pictures from the game's map and sprites"
  VERBATIM)
add_custom_target(marvesh_tutorial_art ALL DEPENDS ${TUTORIAL_ART_STAMP})
add_dependencies(marvesh_tutorial_art marvesh_sprites marvesh_scenarios)
