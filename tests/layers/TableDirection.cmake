# cmake -DTABLE=<FolderEdges.cmake> -DROW=<folder>:<used folder> -P TableDirection.cmake
#
# Reads the table with one row changed as an edit would change it: <folder>
# uses <used folder> as well. The table refuses a folder that uses one that is
# not beneath it (a cycle in the direction) and a core folder that uses a
# window folder.
cmake_minimum_required(VERSION 3.25)
string(REPLACE ":" ";" row "${ROW}")
list(GET row 0 folder)
list(GET row 1 used)
file(READ ${TABLE} text)
if(text MATCHES "zemba_folder\\(${folder} +USES")
  string(REGEX REPLACE "(zemba_folder\\(${folder} +USES)" "\\1 ${used}" text "${text}")
else()
  string(REPLACE "zemba_folder(${folder})" "zemba_folder(${folder} USES ${used})" text "${text}")
endif()
string(REPLACE "/" "_" name "table_${folder}_${used}.cmake")
set(work ${WORK}/${name})
file(WRITE ${work} "${text}")
include(${work})
if(NOT used IN_LIST ZEMBA_USES_${folder})
  message(FATAL_ERROR "the row was not changed")
endif()
message("the table takes ${folder} using ${used}")
