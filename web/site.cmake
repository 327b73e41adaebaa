# Writes the page's own files into the site folder beside the built game, then the service
# worker with the list of every file and a cache named after their contents.
# cmake -DSRC=web -DSITE=build/web/site -DPAGE_FILES=index.html,... -DTHEME=RRGGBB -P site.cmake
set(CAZA_THEME_COLOUR "#${THEME}")
string(REPLACE "," ";" PAGE_FILES "${PAGE_FILES}")
foreach(f IN LISTS PAGE_FILES)
  configure_file(${SRC}/${f} ${SITE}/${f} @ONLY)
endforeach()

set(files ${PAGE_FILES} cazaplacas.js cazaplacas.wasm cazaplacas.data icon-192.png icon-512.png)
set(digests "")
set(quoted "'./'")
foreach(f IN LISTS files)
  if(NOT EXISTS ${SITE}/${f})
    message(FATAL_ERROR "site: ${SITE}/${f} is missing")
  endif()
  file(SHA256 ${SITE}/${f} digest)
  string(APPEND digests "${f} ${digest}\n")
  string(APPEND quoted ", '${f}'")
endforeach()
string(SHA256 build_id "${digests}")
string(SUBSTRING ${build_id} 0 16 CAZA_BUILD_ID)
set(CAZA_FILES ${quoted})
configure_file(${SRC}/sw.js ${SITE}/sw.js @ONLY)
