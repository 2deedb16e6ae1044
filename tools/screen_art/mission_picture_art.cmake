# The mission pictures (BMP/1/<code>.JPG) in the naval data tree: each the waters of a shipped
# mission at its start, drawn by the game's own painters from the built sprite sheets. The
# generator links the engine, so it runs after the sprite sheets and the scenario base are built.
# Included from tools/CMakeLists.txt.
add_executable(gen_mission_picture_art ${CMAKE_CURRENT_LIST_DIR}/mission_picture_art.cpp
  ${CMAKE_SOURCE_DIR}/tools/content_gen/image.cpp ${CMAKE_SOURCE_DIR}/tools/content_gen/jpeg_writer.cpp)
target_include_directories(gen_mission_picture_art PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(gen_mission_picture_art PRIVATE engine PkgConfig::CAIRO JPEG::JPEG)

set(MISSION_PICTURE_ART_STAMP ${CMAKE_CURRENT_BINARY_DIR}/mission_picture_art.stamp)
add_custom_command(OUTPUT ${MISSION_PICTURE_ART_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:gen_mission_picture_art> ${MARVESH_DATA}
  COMMAND ${CMAKE_COMMAND} -E touch ${MISSION_PICTURE_ART_STAMP}
  DEPENDS gen_mission_picture_art ${SPRITES_STAMP} ${SCENARIO_FILE}
  COMMENT "Drawing the mission pictures from the shipped missions' maps"
  VERBATIM)
add_custom_target(marvesh_mission_picture_art ALL DEPENDS ${MISSION_PICTURE_ART_STAMP})
add_dependencies(marvesh_mission_picture_art marvesh_sprites marvesh_scenarios)
