# cmake -DROOT=<source dir> -P CheckCoreIncludes.cmake
#
# Keeps the widget-free core one-way. A file under <folder>/core/ may include
# system and Qt headers but Qt Widgets' (which the core library does not link)
# and, of our own headers, only core ones: platform/core includes nothing
# but platform/core; app/core, playlist/core, windows/core and subtitles/core
# include their own core folder and platform/core. Every offending line is
# printed and the check fails.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
file(GLOB_RECURSE FILES RELATIVE ${ROOT}
     ${ROOT}/platform/core/*.h ${ROOT}/platform/core/*.cpp
     ${ROOT}/app/core/*.h ${ROOT}/app/core/*.cpp
     ${ROOT}/playlist/core/*.h ${ROOT}/playlist/core/*.cpp
     ${ROOT}/windows/core/*.h ${ROOT}/windows/core/*.cpp
     ${ROOT}/subtitles/core/*.h ${ROOT}/subtitles/core/*.cpp)

set(faults "")
foreach(file IN LISTS FILES)
  string(REGEX MATCH "^[a-z]+" folder "${file}")
  # Qt Widgets by its module path, which Qt Gui's include folders would find.
  file(STRINGS ${ROOT}/${file} widgets REGEX "^[ \t]*#[ \t]*include[ \t]*<QtWidgets")
  foreach(line IN LISTS widgets)
    string(APPEND faults "${file}: ${line}: the core does not use Qt Widgets\n")
  endforeach()
  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    if(header MATCHES "^platform/core/[^/]+$")
      continue()
    endif()
    if(header MATCHES "^${folder}/core/[^/]+$")
      continue()
    endif()
    string(APPEND faults "${file}: includes \"${header}\", which the core may not use\n")
  endforeach()
endforeach()

if(faults)
  message(NOTICE "${faults}")
  message(FATAL_ERROR "The widget-free core reaches outside itself (see above).")
endif()
