# The smaller pictures of the space screens (the game screen's unit panels and button strip, the
# headquarters' column, the buy screen's world, the level screen's corner, rank insignia and
# campaign medals) in the space data tree. Included from tools/CMakeLists.txt, which defines
# screen_art().
screen_art(space_panel_art TREE quorvex KIT space_art.cpp COMMENT "Drawing the space screens' panels and insignia")
