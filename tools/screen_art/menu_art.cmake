# The main menu's backgrounds per display size and the help pages with their pictures, in the
# naval data tree: the pictures under BMP/MENI2 (the shipped edition's folder), the pages in
# help2, where the menu's HELP button opens help.htm.
# Included from tools/CMakeLists.txt, which defines screen_art().

set(MENU_HELP_DIR ${MARVESH_DATA}/help2)

# The authored pages, and pictures the game itself shows: the side column of the game screen.
file(GLOB MENU_HELP_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/help/*)
set(MENU_HELP_STAMP ${CMAKE_CURRENT_BINARY_DIR}/menu_help.stamp)
add_custom_command(OUTPUT ${MENU_HELP_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MENU_HELP_DIR}/pictures
  COMMAND ${CMAKE_COMMAND} -E copy ${MENU_HELP_PAGES} ${MENU_HELP_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${MARVESH_DATA}/BMP/MENI/map-poz/Backg-Right-768-1366.bmp
          ${MENU_HELP_DIR}/pictures/side_column.bmp
  COMMAND ${CMAKE_COMMAND} -E copy ${MARVESH_DATA}/BMP/MENI/maska.BMP ${MENU_HELP_DIR}/pictures/unit_panel.bmp
  COMMAND ${CMAKE_COMMAND} -E copy ${MARVESH_DATA}/BMP/MENI/maska2.BMP ${MENU_HELP_DIR}/pictures/enemy_panel.bmp
  COMMAND ${CMAKE_COMMAND} -E touch ${MENU_HELP_STAMP}
  DEPENDS ${MENU_HELP_PAGES} marvesh_gamescreen_art ${GAMESCREEN_ART_STAMP}
  COMMENT "Copying the help pages"
  VERBATIM)
screen_art(menu_art COMMENT "Drawing the main menu's backgrounds" ARGS ${MENU_HELP_DIR}/pictures ALSO ${MENU_HELP_STAMP})
