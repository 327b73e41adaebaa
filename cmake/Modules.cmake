# One static library per module of cmake/layers.txt, linked in the layers' order. Each module
# compiles against a folder of its own holding links to itself and to the modules it may include,
# and to nothing else: an include against the layers names a file the compiler cannot find, and
# the build stops there. scripts/check-layers reads the same table and names every such line.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)  # a static library's objects need not wait for the ones below

# What every module compiles and links with.
add_library(caza_common INTERFACE)
target_link_libraries(caza_common INTERFACE
  box2d::box2d SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer SDL2_image::SDL2_image)
# The program finds its art and sounds from its own folder: beside it, or where an installation
# puts them, wherever the installation is moved. The source tree serves a build directory.
include(GNUInstallDirs)
set(CAZA_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/cazaplacas/data)
file(RELATIVE_PATH CAZA_DATA_FROM_PROGRAM /${CMAKE_INSTALL_BINDIR} /${CAZA_INSTALL_DATA_DIR})
target_compile_definitions(caza_common INTERFACE
  CAZA_VERSION="${PROJECT_VERSION}"
  CAZA_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
  CAZA_INSTALLED_DATA_DIR="${CAZA_DATA_FROM_PROGRAM}"
  CAZA_SHARED_DIR="${CMAKE_SOURCE_DIR}/../shared")

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/layers.txt)
file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/layers.txt caza_layer_rows REGEX "^[a-z/]+:")
set(CAZA_ENGINE_MODULES)
set(CAZA_GAME_MODULES)
foreach(row IN LISTS caza_layer_rows)
  string(REGEX MATCH "^([a-z/]+):(.*)$" matched "${row}")
  set(module ${CMAKE_MATCH_1})
  separate_arguments(seen UNIX_COMMAND "${CMAKE_MATCH_2}")
  if(module STREQUAL "main")
    continue()  # the program itself, below
  endif()
  string(REPLACE "/" "_" target caza_${module})
  if(module MATCHES "^platform/")
    list(APPEND CAZA_ENGINE_MODULES ${module})
  else()
    list(APPEND CAZA_GAME_MODULES ${module})
  endif()

  # The module's view of the tree: "platform" is the whole engine.
  set(view ${CMAKE_BINARY_DIR}/layers/${module})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  set(links)
  foreach(other IN LISTS seen module)
    if(other MATCHES "^platform/")
      file(MAKE_DIRECTORY ${view}/platform)
    endif()
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${other} ${view}/${other} SYMBOLIC)
    if(NOT other STREQUAL module)
      if(other STREQUAL "platform")
        list(APPEND links caza_engine_modules)
      else()
        string(REPLACE "/" "_" other_target caza_${other})
        list(APPEND links ${other_target})
      endif()
    endif()
  endforeach()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${module}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PRIVATE ${view})
  target_link_libraries(${target} PUBLIC caza_common ${links})
endforeach()

# A folder missing from the table would go unbuilt without a word.
file(GLOB caza_folders LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/*
     ${CMAKE_SOURCE_DIR}/src/platform/*)
foreach(folder IN LISTS caza_folders)
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${folder} AND NOT folder STREQUAL "platform"
     AND NOT folder IN_LIST CAZA_ENGINE_MODULES AND NOT folder IN_LIST CAZA_GAME_MODULES)
    message(FATAL_ERROR "src/${folder} has no place in the layers: add it to cmake/layers.txt")
  endif()
endforeach()

# The whole engine, for the game's modules that see "platform".
add_library(caza_engine_modules INTERFACE)
foreach(module IN LISTS CAZA_ENGINE_MODULES)
  string(REPLACE "/" "_" target caza_${module})
  target_link_libraries(caza_engine_modules INTERFACE ${target})
endforeach()

# What the program, the tests and the benchmarks link: the engine, and the engine with the game.
# They see the whole tree.
add_library(caza_engine INTERFACE)
target_include_directories(caza_engine INTERFACE src)
target_link_libraries(caza_engine INTERFACE caza_engine_modules)
add_library(caza_game INTERFACE)
target_link_libraries(caza_game INTERFACE caza_engine)
foreach(module IN LISTS CAZA_GAME_MODULES)
  target_link_libraries(caza_game INTERFACE caza_${module})
endforeach()
