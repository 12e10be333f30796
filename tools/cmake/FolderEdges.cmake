# Which headers each folder may include: the one table that the include check
# (CheckIncludes.cmake), the libraries' link lines (FolderLibraries.cmake) and
# the structure diagram in docs/architecture.md (FolderDiagram.cmake) read.
#
#   zemba_folder(<folder> [USES <folder>...] [FORMS <header>...])
#
# A file belongs to the longest folder of the table that its path starts with
# (app/desktop/ is app's, app/core/ is app/core's). It includes the headers of
# its own folder, of the folders after USES, and of the window folders above
# it only the headers after FORMS: those that declare the global windows
# (MainForm, OpenForm ...) through which the windows reach each other. The
# folders named */core build into zemba_core, which never uses Qt Widgets; each
# other folder builds into zemba_<folder>, linked to the libraries of what it
# includes. Rows go from the bottom up, and a row uses only the rows before it
# (the core only the core's), so that the direction has no cycle.
function(zemba_folder folder)
  cmake_parse_arguments(ARG "" "" "USES;FORMS" ${ARGN})
  foreach(used IN LISTS ARG_USES)
    if(NOT used IN_LIST ZEMBA_FOLDERS OR (folder MATCHES "/core$" AND NOT used MATCHES "/core$"))
      message(FATAL_ERROR "${folder} uses ${used}, which is not beneath it")
    endif()
  endforeach()
  set(ZEMBA_FOLDERS ${ZEMBA_FOLDERS} ${folder} PARENT_SCOPE)
  set(ZEMBA_USES_${folder} ${ARG_USES} PARENT_SCOPE)
  set(ZEMBA_FORMS_${folder} ${ARG_FORMS} PARENT_SCOPE)
endfunction()
set(ZEMBA_FOLDERS "")

zemba_folder(platform/core)
zemba_folder(app/core       USES platform/core)
zemba_folder(playlist/core  USES platform/core)
zemba_folder(windows/core   USES platform/core)
zemba_folder(subtitles/core USES platform/core)
zemba_folder(platform  USES platform/core)
zemba_folder(windows   USES platform windows/core subtitles/core platform/core
                       FORMS app/MainForm.h app/Forms.h playlist/OpenForm.h)
zemba_folder(subtitles USES windows platform subtitles/core platform/core
                       FORMS app/MainForm.h app/Forms.h playlist/OpenForm.h)
zemba_folder(playlist  USES subtitles windows platform playlist/core subtitles/core platform/core
                       FORMS app/MainForm.h app/Forms.h)
zemba_folder(app       USES playlist subtitles windows platform app/core playlist/core platform/core)

# The engine layer: the only files that include libmpv's headers (<mpv/...>).
# Their headers are included inside their own folder only, so that no window
# sees the engine's types.
set(ZEMBA_ENGINE_FILES
    platform/MediaEngine.h platform/MediaEngine.cpp platform/MpvHandle.h platform/MpvHandle.cpp
    platform/VideoRenderer.h platform/VideoRenderer.cpp)
