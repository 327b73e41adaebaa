# The browser build: the game as a page with its data packed beside it, a manifest, icons drawn
# from the game's own art and a service worker that keeps every file for playing offline.
# Included by the top-level CMakeLists.txt when building with emscripten (the `web` preset).

set(CAZA_WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(CAZA_WEB_SRC ${CMAKE_SOURCE_DIR}/web)
# The page's colour: behind the icons, the browser's bars and the splash screen.
set(CAZA_WEB_THEME 1a1c2c)
file(MAKE_DIRECTORY ${CAZA_WEB_SITE})

# Without threads in the page, the frame wait yields to the browser through ASYNCIFY; only the
# functions on the way from main to that wait are rewritten for it (web/asyncify-only.txt).
set(CAZA_WEB_LINK_OPTIONS
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sASYNCIFY_ONLY=@${CAZA_WEB_SRC}/asyncify-only.txt
  "-sASYNCIFY_IMPORTS=['caza_wait_for_animation_frame']"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  "-sEXPORTED_FUNCTIONS=['_main','_cazaplacas_query','_cazaplacas_back','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString','stringToUTF8','lengthBytesUTF8','addRunDependency','removeRunDependency']"
  -lidbfs.js
  --js-library ${CAZA_WEB_SRC}/library.js
  --pre-js ${CAZA_WEB_SRC}/pre.js
  # The text is drawn with the game's own pixel font: the system font stays out of the page.
  --preload-file ${CMAKE_SOURCE_DIR}/data@/data
)
set_target_properties(cazaplacas PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CAZA_WEB_SITE}
  LINK_DEPENDS "${CAZA_WEB_SRC}/library.js;${CAZA_WEB_SRC}/pre.js;${CAZA_WEB_SRC}/asyncify-only.txt")
target_link_options(cazaplacas PRIVATE ${CAZA_WEB_LINK_OPTIONS})

# The icons: the window's icon art, whole pixels, on the page's colour (run under node).
add_executable(cazaplacas_icons ${CAZA_WEB_SRC}/MakeIcons.cpp)
target_link_libraries(cazaplacas_icons PRIVATE caza_engine)
# One file: node 18 and later have a fetch() that this emscripten would try on a file path.
target_link_options(cazaplacas_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sSINGLE_FILE=1
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
file(GLOB CAZA_ART_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/art/*)
add_custom_command(OUTPUT ${CAZA_WEB_SITE}/icon-192.png ${CAZA_WEB_SITE}/icon-512.png
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:cazaplacas_icons>
          ${CMAKE_SOURCE_DIR}/data/art ${CAZA_WEB_SITE} ${CAZA_WEB_THEME}
  DEPENDS cazaplacas_icons ${CAZA_ART_FILES}
  COMMENT "Drawing the page's icons")

# The page, its manifest and the service worker, whose cache is named after the build: a new
# build replaces every file at the next visit, never a mix of two builds.
set(CAZA_WEB_PAGE_FILES index.html manifest.webmanifest page.css page.js)
set(CAZA_WEB_PAGE_OUTPUTS)
string(REPLACE ";" "," CAZA_WEB_PAGE_LIST "${CAZA_WEB_PAGE_FILES}")
foreach(f IN LISTS CAZA_WEB_PAGE_FILES)
  list(APPEND CAZA_WEB_PAGE_OUTPUTS ${CAZA_WEB_SITE}/${f})
endforeach()
add_custom_command(OUTPUT ${CAZA_WEB_SITE}/sw.js ${CAZA_WEB_PAGE_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -DSRC=${CAZA_WEB_SRC} -DSITE=${CAZA_WEB_SITE}
          -DPAGE_FILES=${CAZA_WEB_PAGE_LIST} -DTHEME=${CAZA_WEB_THEME} -P ${CAZA_WEB_SRC}/site.cmake
  DEPENDS cazaplacas ${CAZA_WEB_SITE}/icon-192.png ${CAZA_WEB_SITE}/icon-512.png
          ${CAZA_WEB_SRC}/site.cmake ${CAZA_WEB_SRC}/sw.js
          ${CAZA_WEB_SRC}/index.html ${CAZA_WEB_SRC}/manifest.webmanifest
          ${CAZA_WEB_SRC}/page.css ${CAZA_WEB_SRC}/page.js
  COMMENT "Writing the page and its service worker")
add_custom_target(cazaplacas_site ALL DEPENDS ${CAZA_WEB_SITE}/sw.js)
