# Every scene the README offers for --scene starts: each name in backticks on that row (a range
# such as `Nivel1`–`Nivel3` stands for every number between) runs one headless frame.
#   cmake -DEXE=<game> -DREADME=<README.md> -P readme_scenes.cmake
cmake_minimum_required(VERSION 3.25)

file(STRINGS "${README}" rows ENCODING UTF-8 REGEX "^\\| `--scene NAME` \\|")
list(LENGTH rows found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "readme_scenes: expected one --scene row in ${README}, found ${found}")
endif()
# The flag and NAME itself are not scenes; the rest of the row names them.
string(REGEX REPLACE "^\\| `--scene NAME` \\|" "" row "${rows}")
string(REGEX REPLACE "`NAME`" "" row "${row}")

set(scenes "")
string(REGEX MATCHALL "`([A-Za-z]+)([0-9]+)`–`([A-Za-z]+)([0-9]+)`" ranges "${row}")
foreach(range IN LISTS ranges)
  string(REGEX MATCH "`([A-Za-z]+)([0-9]+)`–`[A-Za-z]+([0-9]+)`" _ "${range}")
  foreach(n RANGE ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
    list(APPEND scenes "${CMAKE_MATCH_1}${n}")
  endforeach()
endforeach()
string(REGEX REPLACE "`[A-Za-z]+[0-9]+`–`[A-Za-z]+[0-9]+`" "" row "${row}")
string(REGEX MATCHALL "`[A-Za-z0-9]+`" singles "${row}")
foreach(s IN LISTS singles)
  string(REPLACE "`" "" s "${s}")
  list(APPEND scenes "${s}")
endforeach()
if(scenes STREQUAL "")
  message(FATAL_ERROR "readme_scenes: the --scene row names no scene")
endif()

set(missing "")
foreach(scene IN LISTS scenes)
  execute_process(COMMAND "${EXE}" --headless --scene "${scene}" --frames 1
                  --data-dir "${WORK}/${scene}"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
  if(NOT status EQUAL 0)
    list(APPEND missing "${scene} (exit ${status})")
  endif()
endforeach()
if(NOT missing STREQUAL "")
  message(FATAL_ERROR "readme_scenes: the README offers scenes the game cannot start: ${missing}")
endif()
message(STATUS "readme_scenes: ${scenes} all start")
