# The browser build (emscripten, preset `web`, run by tools/web.sh): the SDL libraries come from a
# prefix that tools/web.sh builds from Debian's source packages, and the game becomes one page with
# its wasm and its packed assets.

# SDL2_image's CMake configuration asks for these even though its images are decoded by the stb
# code built into it.
foreach(unused JPEG::JPEG PNG::PNG)
  if(NOT TARGET ${unused})
    add_library(${unused} INTERFACE IMPORTED)
  endif()
endforeach()

# Built static, the libraries' targets carry a -static suffix; the game links the plain names.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
foreach(library SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer)
  if(NOT TARGET ${library})
    add_library(${library} ALIAS ${library}-static)
  endif()
endforeach()

# The start-up workers pass on what they throw; emscripten turns exceptions off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(SUMMER_WEB_PAGE_DIR ${PROJECT_BINARY_DIR}/page CACHE PATH "Where the web page is written")
set(SUMMER_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})

# Makes `target` the page: index.html, index.js, index.wasm and index.data (the assets folder).
function(summer_web_page target)
  # Passed through a file: the shell would take the dollar signs.
  file(WRITE ${PROJECT_BINARY_DIR}/web_library_functions.json
       "[\"$autoResumeAudioContext\",\"$dynCall\"]")
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${SUMMER_WEB_PAGE_DIR})
  target_link_libraries(${target} PRIVATE idbfs.js)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    # The loop and the name prompt wait for the browser without leaving the game's stack.
    -sASYNCIFY=1
    -sASYNCIFY_STACK_SIZE=131072
    "-sASYNCIFY_IMPORTS=['wait_for_animation_frame']"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_BINARY_DIR}/web_library_functions.json"
    # Debian's emscripten cannot run its HTML minifier.
    -sMINIFY_HTML=0
    "-sEXPORTED_RUNTIME_METHODS=['ccall']"
    --shell-file ${SUMMER_WEB_DIR}/shell.html
    --pre-js ${SUMMER_WEB_DIR}/page.js
    --preload-file ${SUMMER_ASSETS_DIR}@/assets)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${SUMMER_WEB_DIR}/shell.html ${SUMMER_WEB_DIR}/page.js)
endfunction()
