# The pictures of the game screen's side column (backgrounds per display size, unit panel
# backgrounds, label box and the strip below the map) in the naval data tree.
# Included from tools/CMakeLists.txt, which defines screen_art().
screen_art(gamescreen_art SOURCE gamescreen_art.cpp COMMENT "Drawing the game screen's side column pictures")
