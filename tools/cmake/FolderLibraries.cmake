# The folders' libraries and the include check that runs before each of them
# builds, both read from the table in FolderEdges.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/FolderEdges.cmake)
set(ZEMBA_CHECK_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

# Qt Widgets' class headers (<QWidget> ...), which the check refuses in the core.
set(ZEMBA_WIDGETS_DIR "")
if(TARGET Qt6::Widgets)
  get_target_property(dirs Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir IN LISTS dirs)
    if(dir MATCHES "/QtWidgets$" AND EXISTS ${dir}/QWidget)
      set(ZEMBA_WIDGETS_DIR ${dir})
    endif()
  endforeach()
endif()

# The library a folder of the table builds into.
function(zemba_folder_target folder out)
  if(folder MATCHES "/core$")
    set(${out} zemba_core PARENT_SCOPE)
  else()
    string(REPLACE "/" "_" name ${folder})
    set(${out} zemba_${name} PARENT_SCOPE)
  endif()
endfunction()

# zemba_check_includes(<target> ROOT <dir> FOLDERS <folder>...): <target> builds
# only after the files of FOLDERS under ROOT have passed the include check. The
# check runs again whenever one of them, the table or the check changes.
function(zemba_check_includes target)
  cmake_parse_arguments(ARG "" "ROOT" "FOLDERS" ${ARGN})
  set(patterns "")
  foreach(folder IN LISTS ARG_FOLDERS)
    list(APPEND patterns ${ARG_ROOT}/${folder}/*.h ${ARG_ROOT}/${folder}/*.cpp)
  endforeach()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  string(REPLACE ";" "," folders "${ARG_FOLDERS}")
  string(REPLACE ";" ", " listed "${ARG_FOLDERS}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${ARG_ROOT} -DFOLDERS=${folders} -DWIDGETS_DIR=${ZEMBA_WIDGETS_DIR}
            -P ${ZEMBA_CHECK_INCLUDES}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${ZEMBA_CHECK_INCLUDES} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/FolderEdges.cmake
    COMMENT "Checking the includes of ${listed}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

# zemba_core_library(<source>...): the widget-free core, every */core folder of
# the table in one library, checked as one.
function(zemba_core_library)
  add_library(zemba_core STATIC ${ARGN})
  set(folders ${ZEMBA_FOLDERS})
  list(FILTER folders INCLUDE REGEX "/core$")
  zemba_check_includes(zemba_core ROOT ${PROJECT_SOURCE_DIR} FOLDERS ${folders})
endfunction()

# zemba_folder_library(<folder> <source>...): the folder's static library, its
# include check, and links to the libraries of the folders whose headers it
# includes. The global forms make cycles among the windows' libraries, which
# the linker resolves because they are all static: CMake repeats a cycle on the
# link line (three times here), so that each library finds the others' symbols.
function(zemba_folder_library folder)
  zemba_folder_target(${folder} target)
  add_library(${target} STATIC ${ARGN})
  zemba_check_includes(${target} ROOT ${PROJECT_SOURCE_DIR} FOLDERS ${folder})
  set(libraries "")
  foreach(used IN LISTS ZEMBA_USES_${folder} ZEMBA_FORMS_${folder})
    string(REGEX REPLACE "/[^/]+\\.h$" "" used ${used})
    zemba_folder_target(${used} library)
    list(APPEND libraries ${library})
  endforeach()
  list(REMOVE_DUPLICATES libraries)
  list(REMOVE_ITEM libraries ${target})
  target_link_libraries(${target} PUBLIC ${libraries})
  set_target_properties(${target} PROPERTIES LINK_INTERFACE_MULTIPLICITY 3)
endfunction()
