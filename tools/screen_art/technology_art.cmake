# The picture behind the technology centre in the naval data tree. Included from
# tools/CMakeLists.txt, which defines screen_art().
screen_art(technology_art COMMENT "Drawing the technology centre's picture")
