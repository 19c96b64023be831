# Holds every include under src/ against the folders its own folder may use:
#   cmake -DSRC_DIR=src -DUSES_FILE=build/.../folder_uses.cmake -P CheckFolderIncludes.cmake
# USES_FILE, written when the project is configured, sets FOLDERS and one
# USES_<folder> list per folder. Lists every include that reaches a folder it
# may not use and fails when there is one.
cmake_minimum_required(VERSION 3.25)
include(${USES_FILE})
file(GLOB_RECURSE files RELATIVE ${SRC_DIR} ${SRC_DIR}/*.h ${SRC_DIR}/*.cpp)
set(faults 0)
foreach(file IN LISTS files)
  string(REGEX REPLACE "/.*" "" folder "${file}")
  file(STRINGS ${SRC_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"/]+)/.*" "\\1" used "${line}")
    if(used STREQUAL folder OR NOT used IN_LIST FOLDERS OR used IN_LIST USES_${folder})
      continue()
    endif()
    message("src/${file}: ${folder}/ may not include ${used}/ (it uses: ${USES_${folder}})")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} includes cross the folder layers")
endif()
