# The space program's loading screen and menu pictures (splash, menu background, badge, mark, side
# flags and the menu's column pictures) in its data tree's BMP/MENI. Included from
# tools/CMakeLists.txt, which defines screen_art().
screen_art(space_menu_art TREE quorvex KIT space_art.cpp
  COMMENT "Drawing the space program's loading screen and menu pictures")
