# The pictures of the end of a mission, the score tables and the buy screen's strip in the naval
# data tree. Included from tools/CMakeLists.txt, which defines screen_art().
screen_art(mission_end_art COMMENT "Drawing the pictures of the end of a mission and the score tables")
