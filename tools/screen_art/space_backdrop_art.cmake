# The space screens' backgrounds after the menu (mission end, score tables, tutorial, fleet
# screen, the briefing's and the selection's corners), several shared between screens, in the
# space data tree's BMP/MENI. Included from tools/CMakeLists.txt, which defines screen_art().
screen_art(space_backdrop_art TREE quorvex KIT space_art.cpp COMMENT "Drawing the space screens' backgrounds")
