# The web page: the game built for WebAssembly into ${PROJECT_BINARY_DIR}/site
# (index.html, pelorix.js, pelorix.wasm, pelorix.data with the fonts, the
# icon), and the headless driver built to run under node.
set(PELORIX_SITE ${PROJECT_BINARY_DIR}/site)
set(web ${CMAKE_CURRENT_SOURCE_DIR}/web)

# The fonts, cut down at build time to the characters of every text the game
# has (font-text.py says which).
find_program(PYFTSUBSET pyftsubset REQUIRED)
find_program(PELORIX_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(PELORIX_FONT_SOURCES /usr/share/fonts/opentype/mplus/Mplus2-Medium.otf
  /usr/share/fonts/opentype/mplus/Mplus2-Bold.otf /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf)
file(GLOB_RECURSE PELORIX_TEXT_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.json
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/app/pelorix/*.cpp)
set(font_dir ${PROJECT_BINARY_DIR}/fonts)
set(font_text ${PROJECT_BINARY_DIR}/font-text.txt)
add_custom_command(OUTPUT ${font_text}
  COMMAND ${PELORIX_PYTHON} ${web}/font-text.py ${font_text} ${PELORIX_TEXT_SOURCES}
  DEPENDS ${web}/font-text.py ${PELORIX_TEXT_SOURCES}
  COMMENT "Listing the characters of the game's texts" VERBATIM)
set(page_fonts "")
foreach(source ${PELORIX_FONT_SOURCES})
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${font_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
    COMMAND ${PYFTSUBSET} ${source} --text-file=${font_text} --output-file=${font_dir}/${name}
            --layout-features=* --name-IDs=* --notdef-outline
    DEPENDS ${source} ${font_text}
    COMMENT "Cutting ${name} down to the game's characters" VERBATIM)
  list(APPEND page_fonts ${font_dir}/${name})
endforeach()
add_custom_target(pelorix_page_fonts DEPENDS ${page_fonts})
add_dependencies(pelorix_app pelorix_page_fonts)

set_target_properties(pelorix_app PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PELORIX_SITE})
target_link_options(pelorix_app PRIVATE
  "SHELL:--preload-file ${font_dir}@/fonts"
  "SHELL:--pre-js ${web}/pre.js"
  "SHELL:--js-library ${web}/library.js"
  -lidbfs.js
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sMIN_WEBGL_VERSION=1
  -sEXIT_RUNTIME=0)
set_property(TARGET pelorix_app APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${web}/library.js ${page_fonts})

# The page itself and its icon, the game's own art.
add_custom_command(OUTPUT ${PELORIX_SITE}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${web}/index.html ${PELORIX_SITE}/index.html
  DEPENDS ${web}/index.html VERBATIM)
set(icon_dir ${PROJECT_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${PELORIX_SITE}/icon.png
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:pelorix-icons> ${icon_dir} pelorix
  COMMAND ${CMAKE_COMMAND} -E copy ${icon_dir}/hicolor/256x256/apps/pelorix.png ${PELORIX_SITE}/icon.png
  DEPENDS pelorix-icons
  COMMENT "Drawing the page's icon" VERBATIM)
add_custom_target(pelorix_page ALL DEPENDS ${PELORIX_SITE}/index.html ${PELORIX_SITE}/icon.png pelorix_app)

# The headless driver and the bot under node, on the machine's own files.
add_executable(pelorix-headless ${web}/HeadlessNode.cpp ${CMAKE_CURRENT_SOURCE_DIR}/Options.cpp)
target_include_directories(pelorix-headless PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(pelorix-headless PRIVATE pelorix OpenSSL::Crypto)
set_target_properties(pelorix-headless PROPERTIES SUFFIX ".js")
target_link_options(pelorix-headless PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
