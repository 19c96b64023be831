# Everything under assets/ is compiled into the program, so the game is one
# self-contained binary that finds its content wherever it is started from.
file(GLOB_RECURSE PELORIX_ASSET_FILES CONFIGURE_DEPENDS
  RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
list(FILTER PELORIX_ASSET_FILES EXCLUDE REGEX "(^|/)\\.|README\\.md$")
list(SORT PELORIX_ASSET_FILES)

set(PELORIX_ASSET_DEPS "")
foreach(f ${PELORIX_ASSET_FILES})
  list(APPEND PELORIX_ASSET_DEPS ${PROJECT_SOURCE_DIR}/assets/${f})
endforeach()

set(PELORIX_ASSET_CPP ${PROJECT_BINARY_DIR}/generated/EmbeddedAssets.cpp)
add_custom_command(
  OUTPUT ${PELORIX_ASSET_CPP}
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/assets "-DFILES=${PELORIX_ASSET_FILES}"
          -DOUT=${PELORIX_ASSET_CPP} -P ${PROJECT_SOURCE_DIR}/cmake/WriteEmbeddedAssets.cmake
  DEPENDS ${PELORIX_ASSET_DEPS} ${PROJECT_SOURCE_DIR}/cmake/WriteEmbeddedAssets.cmake
  COMMENT "Embedding assets"
  VERBATIM)

add_library(pelorix_assets STATIC ${PELORIX_ASSET_CPP})
target_include_directories(pelorix_assets PUBLIC ${PROJECT_SOURCE_DIR}/src)
