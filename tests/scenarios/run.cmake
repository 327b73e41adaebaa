# Runs one scenario script in the game and checks how the game ends.
#   cmake -DEXE=<game> -DSCRIPT=<file.scn> -DWORK=<dir> -P run.cmake
#
# WORK is emptied first, so every scenario starts from a fresh data directory, WORK/data.
# The game runs as: EXE --script SCRIPT --data-dir WORK/data --seed 1 [args]
#
# Header lines, understood anywhere in the comment block at the top of the script:
#   # args: ARGS        extra command-line arguments (shell-style quoting)
#   # exit: N           expected exit status (default 0)
#   # output: TEXT      TEXT must occur in stdout or stderr; may repeat
#   # then: OTHER.next  once this run passes, run OTHER.next (same folder) on the same data
#                       directory, as a restarted game; OTHER.next has its own header lines
#   # timeout: S        seconds after which the run counts as hung (default 120)
# In args and output TEXT, @FILE@ stands for the script's full path as passed to the game,
# @DIR@ for its folder and @DATA@ for the data directory.

cmake_minimum_required(VERSION 3.25)

foreach(var EXE SCRIPT WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "run.cmake: -D${var}=... is required")
  endif()
endforeach()
if(NOT EXISTS "${EXE}")
  message(FATAL_ERROR "run.cmake: game binary not found: ${EXE}")
endif()

set(max_chain 16)           # restarts one scenario may chain, so a cycle cannot loop forever
set(default_timeout 120)

# Lines are split through a CMake list, whose separators ';' and brackets would break them:
# hold those characters in placeholders until a value is used.
string(ASCII 1 semi_mark)
string(ASCII 2 open_mark)
string(ASCII 3 close_mark)

function(restore_text out text)
  string(REPLACE "${semi_mark}" ";" text "${text}")
  string(REPLACE "${open_mark}" "[" text "${text}")
  string(REPLACE "${close_mark}" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(expand_tokens out text script data)
  get_filename_component(dir "${script}" DIRECTORY)
  string(REPLACE "@FILE@" "${script}" text "${text}")
  string(REPLACE "@DIR@" "${dir}" text "${text}")
  string(REPLACE "@DATA@" "${data}" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Reads the header of SCRIPT into hdr_args, hdr_exit, hdr_outputs (placeholder form, one
# entry per line), hdr_then and hdr_timeout in the caller's scope.
function(read_header script)
  file(READ "${script}" text)
  string(REPLACE ";" "${semi_mark}" text "${text}")
  string(REPLACE "[" "${open_mark}" text "${text}")
  string(REPLACE "]" "${close_mark}" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(args "")
  set(exit_status 0)
  set(outputs "")
  set(then "")
  set(timeout ${default_timeout})
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^#")
      break()
    endif()
    if(NOT line MATCHES "^#[ \t]*(args|exit|output|then|timeout):(.*)$")
      continue()
    endif()
    set(key "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" value)
    if(key STREQUAL "args")
      string(APPEND args " ${value}")
    elseif(key STREQUAL "exit")
      if(NOT value MATCHES "^-?[0-9]+$")
        message(FATAL_ERROR "run.cmake: ${script}: '# exit:' needs a whole number, got '${value}'")
      endif()
      set(exit_status "${value}")
    elseif(key STREQUAL "output")
      if(value STREQUAL "")
        message(FATAL_ERROR "run.cmake: ${script}: '# output:' with no text")
      endif()
      list(APPEND outputs "${value}")
    elseif(key STREQUAL "then")
      restore_text(then "${value}")
    elseif(key STREQUAL "timeout")
      if(NOT value MATCHES "^[0-9]+$" OR value EQUAL 0)
        message(FATAL_ERROR "run.cmake: ${script}: '# timeout:' needs whole seconds, got '${value}'")
      endif()
      set(timeout "${value}")
    endif()
  endforeach()

  set(hdr_args "${args}" PARENT_SCOPE)
  set(hdr_exit "${exit_status}" PARENT_SCOPE)
  set(hdr_outputs "${outputs}" PARENT_SCOPE)
  set(hdr_then "${then}" PARENT_SCOPE)
  set(hdr_timeout "${timeout}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(data "${WORK}/data")
file(MAKE_DIRECTORY "${data}")

set(script "${SCRIPT}")
set(run 1)
while(TRUE)
  if(NOT EXISTS "${script}")
    message(FATAL_ERROR "run.cmake: scenario script not found: ${script}")
  endif()
  read_header("${script}")

  restore_text(args_text "${hdr_args}")
  expand_tokens(args_text "${args_text}" "${script}" "${data}")
  separate_arguments(extra_args UNIX_COMMAND "${args_text}")
  set(command "${EXE}" --script "${script}" --data-dir "${data}" --seed 1 ${extra_args})
  list(JOIN command " " command_text)

  execute_process(COMMAND ${command}
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT ${hdr_timeout})

  set(problems "")
  if(NOT "${status}" STREQUAL "${hdr_exit}")
    string(APPEND problems "\n  exit status: expected ${hdr_exit}, got ${status}")
  endif()
  foreach(expected IN LISTS hdr_outputs)
    restore_text(expected "${expected}")
    expand_tokens(expected "${expected}" "${script}" "${data}")
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
      string(APPEND problems "\n  output lacks: ${expected}")
    endif()
  endforeach()

  if(NOT problems STREQUAL "")
    # Plain message() keeps the game's output verbatim; FATAL_ERROR would reflow it.
    message("scenario run ${run} of ${SCRIPT} failed\n"
      "  command: ${command_text}${problems}\n"
      "----- output -----\n${output}\n------------------")
    message(FATAL_ERROR "scenario run ${run} failed:${problems}")
  endif()
  message(STATUS "run ${run}: ${command_text} -> exit ${status} as expected")

  if(hdr_then STREQUAL "")
    break()
  endif()
  if(run GREATER_EQUAL max_chain)
    message(FATAL_ERROR "run.cmake: more than ${max_chain} chained runs from ${SCRIPT}; "
      "is there a '# then:' cycle?")
  endif()
  get_filename_component(dir "${script}" DIRECTORY)
  set(script "${dir}/${hdr_then}")
  math(EXPR run "${run} + 1")
endwhile()
