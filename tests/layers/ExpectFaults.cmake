# cmake -DCASE=<fixture tree> -DCHECK=<CheckIncludes.cmake> [-DWIDGETS_DIR=<dir>] -P ExpectFaults.cmake
#
# Runs the include check on a fixture tree and passes when it refuses exactly
# the lines of the tree's expected.txt (in any order), or, when that file is
# empty, when it passes the tree.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${CASE} -DWIDGETS_DIR=${WIDGETS_DIR} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(APPEND out "${err}")
message("${out}")

string(REPLACE ";" "\\;" out "${out}")
string(REPLACE "\n" ";" out_lines "${out}")
set(found "")
foreach(line IN LISTS out_lines)
  if(line MATCHES "^[^ ]+: #include ")
    list(APPEND found "${line}")
  endif()
endforeach()
file(STRINGS ${CASE}/expected.txt expected)
list(SORT found)
list(SORT expected)

set(wrong "")
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " e "${expected}")
  string(REPLACE ";" "\n  " f "${found}")
  string(APPEND wrong "expected these refusals:\n  ${e}\nthe check refused:\n  ${f}\n")
endif()
if(expected AND result EQUAL 0)
  string(APPEND wrong "the check passed a tree it refuses\n")
elseif(NOT expected AND NOT result EQUAL 0)
  string(APPEND wrong "the check failed a clean tree\n")
endif()
if(wrong)
  message(FATAL_ERROR "${wrong}")
endif()
