# cmake -DFIXTURE=<project> -DWORK=<dir> -DTOOLS=<tools/cmake> -DGENERATOR=<generator>
#       -DCXX=<compiler> -P ExpectBuildRefusal.cmake
#
# Builds a copy of the fixture project, which passes; then adds one include
# against the table, first to the core and then to a folder library, each of
# which would compile, and expects the build to stop at the include check with
# that line named; with the line gone the build passes again.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURE}/ DESTINATION ${WORK}/src)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/src -B ${WORK}/bin -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${CXX} -DZEMBA_TOOLS=${TOOLS}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The fixture project does not configure:\n${out}")
endif()

function(build expect_pass)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/bin
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${out}")
  if(expect_pass AND NOT result EQUAL 0)
    message(FATAL_ERROR "The build failed a clean tree")
  elseif(NOT expect_pass AND result EQUAL 0)
    message(FATAL_ERROR "The build passed a tree that breaks the table")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

build(TRUE)
foreach(case
    "platform/core/Types.h|#include \"platform/Panel.h\"|platform/core/ may not include from platform/"
    "platform/Panel.cpp|#include <platform/core/Types.h>|a header of ours is included in quotes")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 file)
  list(GET case 1 line)
  list(GET case 2 reason)
  file(READ ${WORK}/src/${file} clean)
  file(APPEND ${WORK}/src/${file} "${line}\n")
  build(FALSE)
  string(FIND "${out}" "${file}: ${line}: ${reason}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The build did not stop at the include check for ${file}: ${line}")
  endif()
  file(WRITE ${WORK}/src/${file} "${clean}")
  build(TRUE)
endforeach()
