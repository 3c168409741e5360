# DESIGN.md's layering, checked on every build. Included, it provides trevlin_enforce_layering();
# run as `cmake -DTREVLIN_SOURCE_DIR=<dir> -P Layering.cmake`, it checks the sources, reports each
# forbidden include as file:line and fails.
# The core's folders, bottom first: each may include only the folders before it.
set(TREVLIN_CORE base tree sync commands addin)
# vba's folders, bottom first, the same way: the lexer and procedure index, component files and
# project folders, Office documents (which hold component files), and the entry that opens any
# of them.
set(TREVLIN_VBA vba/code vba/files vba/documents vba/source)
set(TREVLIN_LAYERS runtime host ${TREVLIN_CORE} treeview scenario vba sim lsp win tools)
set(TREVLIN_SOURCE_EXTENSIONS h hh hpp cpp cc cxx inl ipp)

# The glob patterns of every source and header in the layer folders under source_dir.
function(trevlin_layer_patterns out source_dir)
  set(patterns)
  foreach(layer IN LISTS TREVLIN_LAYERS)
    foreach(ext IN LISTS TREVLIN_SOURCE_EXTENSIONS)
      list(APPEND patterns "${source_dir}/${layer}/*.${ext}")
    endforeach()
  endforeach()
  set(${out} ${patterns} PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(TREVLIN_LAYERING_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

  # An ALL target that runs the check whenever a source or header of a layer changes; a new file
  # or a new layer folder is picked up through CONFIGURE_DEPENDS.
  function(trevlin_enforce_layering)
    trevlin_layer_patterns(patterns "${PROJECT_SOURCE_DIR}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS LIST_DIRECTORIES false ${patterns})
    set(stamp "${CMAKE_BINARY_DIR}/trevlin_layering.stamp")
    add_custom_command(
      OUTPUT "${stamp}"
      COMMAND "${CMAKE_COMMAND}" "-DTREVLIN_SOURCE_DIR=${PROJECT_SOURCE_DIR}" -P
              "${TREVLIN_LAYERING_SCRIPT}"
      COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
      DEPENDS "${TREVLIN_LAYERING_SCRIPT}" ${sources}
      COMMENT "Checking the layering of includes"
      VERBATIM)
    add_custom_target(trevlin_layering ALL DEPENDS "${stamp}")
  endfunction()
  return()
endif()

cmake_minimum_required(VERSION 3.25)
if(NOT IS_DIRECTORY "${TREVLIN_SOURCE_DIR}")
  message(FATAL_ERROR "Layering: pass -DTREVLIN_SOURCE_DIR=<source folder>")
endif()

# The folders each layer may include from; an include of any other project folder is forbidden.
set(allowed_runtime runtime)
set(allowed_host host runtime)
set(below host runtime)
foreach(folder IN LISTS TREVLIN_CORE)
  list(PREPEND below ${folder})
  set(allowed_${folder} ${below})
endforeach()
set(below host runtime)
foreach(folder IN LISTS TREVLIN_VBA)
  list(PREPEND below ${folder})
  set(allowed_${folder} ${below})
endforeach()
set(allowed_treeview treeview host runtime)
set(allowed_scenario scenario host runtime)
set(allowed_sim sim treeview scenario ${TREVLIN_VBA} host runtime)
set(allowed_win win treeview ${TREVLIN_CORE} host runtime)
set(allowed_lsp lsp ${TREVLIN_VBA} host runtime)
set(allowed_tools tools lsp sim scenario treeview ${TREVLIN_VBA} ${TREVLIN_CORE} host runtime)
set(project_folders ${TREVLIN_LAYERS} tests bench examples)

# The layer a path from the source folder is in: its first folder, and below vba/ its second.
function(trevlin_layer_of out path)
  string(REGEX MATCH "^vba/[^/]+/" sub "${path}")
  if(sub)
    string(REGEX REPLACE "/$" "" layer "${sub}")
  else()
    string(REGEX MATCH "^[^/]+" layer "${path}")
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

set(include_line "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
# A preprocessor condition that asks whether the build is for Windows: never in the core.
set(windows_test "^[ \t]*#[ \t]*(if|ifdef|ifndef|elif|elifdef|elifndef)([^A-Za-z0-9_].*)?[^A-Za-z0-9_](_?WIN(32|64)|__MINGW(32|64)__)([^A-Za-z0-9_]|$)")

trevlin_layer_patterns(patterns "${TREVLIN_SOURCE_DIR}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${TREVLIN_SOURCE_DIR}" ${patterns})
list(SORT files)

set(violations 0)
foreach(file IN LISTS files)
  trevlin_layer_of(layer "${file}")
  get_filename_component(file_dir "${TREVLIN_SOURCE_DIR}/${file}" DIRECTORY)

  # One list element per line: the characters that CMake lists treat specially are replaced (none
  # of them matters to an include), and backslashes become slashes as in a Windows path.
  file(READ "${TREVLIN_SOURCE_DIR}/${file}" text)
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\\" "/" text "${text}")
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(layer IN_LIST TREVLIN_CORE AND line MATCHES "${windows_test}")
      message(NOTICE "${file}:${number}: platform test in the core: ${line}")
      message(NOTICE "  the core is the same on every platform; Windows code belongs in win/")
      math(EXPR violations "${violations} + 1")
      continue()
    endif()
    if(NOT line MATCHES "${include_line}")
      continue()
    endif()
    set(included "${CMAKE_MATCH_1}")

    # A relative spelling ("../sim/x.h", or a neighbour's "x.h") counts by the folder it reaches.
    set(target "${included}")
    if(included MATCHES "^\\.\\.?/" OR EXISTS "${file_dir}/${included}")
      cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY "${file_dir}" NORMALIZE
                 OUTPUT_VARIABLE absolute)
      cmake_path(RELATIVE_PATH absolute BASE_DIRECTORY "${TREVLIN_SOURCE_DIR}"
                 OUTPUT_VARIABLE target)
    endif()
    string(REGEX MATCH "^[^/]+" top_folder "${target}")
    if(NOT target MATCHES "/" OR NOT top_folder IN_LIST project_folders)
      continue()
    endif()
    trevlin_layer_of(target_folder "${target}")
    if(NOT target_folder IN_LIST allowed_${layer})
      list(JOIN allowed_${layer} ", " allowed_text)
      message(NOTICE "${file}:${number}: forbidden include \"${included}\"")
      message(NOTICE "  ${layer}/ may include only ${allowed_text} (DESIGN.md, Layers)")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "Layering: ${violations} forbidden include(s) or platform test(s)")
endif()
