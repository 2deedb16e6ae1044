# The space help form's two pictures, the map's legend and the unit card's parts, in the space
# data tree's BMP/MENI. Included from tools/CMakeLists.txt, which defines screen_art().
screen_art(space_help_art TREE quorvex KIT space_art.cpp COMMENT "Drawing the space help pictures")
