# The space message form's four backgrounds in the space data tree's BMP/MENI. Included from
# tools/CMakeLists.txt, which defines screen_art().
screen_art(space_message_art TREE quorvex KIT space_art.cpp COMMENT "Drawing the space message form's backgrounds")
