# The writable folders of the naval data tree: saved games and score tables go below the data
# folder, and the save dialogs and score readers expect to find them there, empty at first.
# Included from tools/CMakeLists.txt (which defines MARVESH_DATA).

add_custom_target(marvesh_data_folders ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MARVESH_DATA}/locData/save ${MARVESH_DATA}/locData/skor
  COMMENT "Making the save and score folders of the naval data tree"
  VERBATIM)
