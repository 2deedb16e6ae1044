# The backgrounds of the message form (signal pad, airfield, two harbour charts) in the naval
# data tree. Included from tools/CMakeLists.txt, which defines screen_art().
screen_art(message_art COMMENT "Drawing the message form's backgrounds")
