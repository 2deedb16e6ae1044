# The loading screen's backgrounds, the emblem and the two logos the splash and the menu draw,
# and the backdrop pictures behind the menus, in the naval data tree. Included from
# tools/CMakeLists.txt, which defines screen_art().
screen_art(splash_art COMMENT "Drawing the loading screen and backdrop pictures")
