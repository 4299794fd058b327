# Every test program runs in a home folder of its own (tests/ownhome.h): asked
# through ZO_OWN_HOME_PROBE it writes the HOME, XDG and temporary folders it made and ends
# at once, having removed them. A program that writes nothing would run in the
# home it was given, the user's own.
# Run as: ownhome_run cmake -DPROGRAMS=<program>|<program>... -P own_home.cmake
cmake_minimum_required(VERSION 3.25)
# The answers go to the check's own home.
if("$ENV{ZO_OWN_HOME}" STREQUAL "")
  message(FATAL_ERROR "own_home.cmake runs through ownhome_run")
endif()
set(probe "$ENV{ZO_OWN_HOME}/probe")
string(REPLACE "|" ";" programs "${PROGRAMS}")
set(ENV{ZO_OWN_HOME_PROBE} "${probe}")
# Started by a test program (as here, by ownhome_run) a program keeps the
# home it is given: these are asked as ctest starts them.
unset(ENV{ZO_OWN_HOME})
# What they are given otherwise, to be replaced (the XDG folders are those of
# ownhome_run), and the OpenCL runtime's cache folder, to be dropped.
set(ENV{POCL_CACHE_DIR} "$ENV{HOME}/pocl")
set(faults "")
foreach(program IN LISTS programs)
  get_filename_component(name "${program}" NAME)
  file(REMOVE "${probe}")
  # Should the probe go unheard, the argument only lists a GoogleTest program's
  # tests and is refused by the others, instead of running them.
  execute_process(COMMAND "${program}" --gtest_list_tests RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET
                  TIMEOUT 60)
  if(NOT EXISTS "${probe}")
    list(APPEND faults "${name} makes no home of its own")
    continue()
  endif()
  file(STRINGS "${probe}" lines)
  set(home "")
  set(named "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Z_]+)=(.*)$")
      set(variable "${CMAKE_MATCH_1}")
      set(value "${CMAKE_MATCH_2}")
      list(APPEND named ${variable})
      string(FIND "${value}" "${home}/" at)
      if(variable STREQUAL "HOME")
        set(home "${value}")
      elseif(home STREQUAL "" OR NOT at EQUAL 0)
        list(APPEND faults "${name}: ${line} is not in its home \"${home}\"")
      endif()
    endif()
  endforeach()
  foreach(variable HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_RUNTIME_DIR TMPDIR TEST_TMPDIR)
    if(NOT variable IN_LIST named)
      list(APPEND faults "${name} sets no ${variable}")
    endif()
  endforeach()
  if(NOT status EQUAL 0)
    list(APPEND faults "${name} ended with ${status} when asked")
  elseif(home STREQUAL "$ENV{HOME}")
    list(APPEND faults "${name} keeps the home it was given")
  elseif(NOT home STREQUAL "" AND EXISTS "${home}")
    list(APPEND faults "${name} leaves its home ${home} behind")
  endif()
endforeach()
file(REMOVE "${probe}")
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Test programs outside a home of their own:\n  ${text}")
endif()
