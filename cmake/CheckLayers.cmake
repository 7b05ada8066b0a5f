# Checks that every folder includes only the headers of folders it may use.
# Run as: cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
# A stray include fails with one line per include naming the file, the line
# and the rule it breaks.
#
cmake_minimum_required(VERSION 3.21)

# The rooms of the core, lowest first; each may use the rooms listed with it.
set(uses_base "")
set(uses_text base)
set(uses_synonyms base text)
set(uses_output base text)
set(uses_figures base text)
set(uses_fit base text)
set(uses_engine base text synonyms output figures fit)
set(uses_run base text synonyms output figures fit engine)
# The front ends sit on the whole core; the three folders of quillmere use
# each other; mixtorr shares nothing.
set(core base text synonyms output figures fit engine run)
set(uses_cli ${core})
set(uses_tools ${core})
set(uses_wizard ${core} processing editor)
set(uses_processing ${core} wizard editor)
set(uses_editor ${core} wizard processing)
set(uses_shuffler "")
set(folders base text synonyms output figures fit engine run cli tools wizard processing editor shuffler)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake needs -DSOURCE_DIR=<tree>")
endif()

set(strays "")
foreach(folder IN LISTS folders)
  file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/[^\"]*\".*" "\\1" used "${line}")
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      if(used STREQUAL folder OR NOT used IN_LIST folders)
        continue()
      endif()
      if(NOT used IN_LIST uses_${folder})
        set(allowed "${uses_${folder}}")
        if(allowed STREQUAL "")
          set(rule "${folder}/ uses no other folder")
        else()
          string(REPLACE ";" "/, " allowed "${allowed}")
          set(rule "${folder}/ may use only ${allowed}/")
        endif()
        string(APPEND strays "  ${shown} includes \"${header}\": ${rule}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(strays)
  message(FATAL_ERROR "Includes that break the layering of the code:\n${strays}")
endif()
