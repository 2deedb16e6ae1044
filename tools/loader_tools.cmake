# Contact sheets of every image list as the game cuts it from the built naval data tree, and the
# geography labels of geography 6 over an empty map, for people to look at:
#   cmake --build . --target list_shots      (writes build/shots/lists/ and build/shots/labels_geo6.png)
# and the same for the space program's lists from its tree (build/shots/lists/quorvex_*.png):
#   cmake --build . --target space_list_shots
# Included from tools/CMakeLists.txt (which defines MARVESH_DATA).

add_executable(render_lists EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/list_shots.cpp)
target_link_libraries(render_lists PRIVATE engine)

add_custom_target(list_shots
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:render_lists> ${MARVESH_DATA} ${ENGINE_SHOTS_DIR}
  DEPENDS render_lists marvesh_sprites
  COMMENT "Rendering the image lists into contact sheets"
  VERBATIM)

add_custom_target(space_list_shots
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:render_lists> --space ${QUORVEX_DATA} ${ENGINE_SHOTS_DIR}
  DEPENDS render_lists quorvex_sprites
  COMMENT "Rendering the space image lists into contact sheets"
  VERBATIM)
