# The pictures of the mission briefing (backgrounds per nation, emblem) and the medal and rank
# insignia sheets in the naval data tree. Included from tools/CMakeLists.txt, which defines
# screen_art().
screen_art(briefing_art COMMENT "Drawing the briefing pictures and the medal and insignia sheets")
