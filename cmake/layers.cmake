# The libraries of the tree, one per folder of platform/ and per program
# folder, each linked and given include paths after the table of allowed
# includes, cmake/layers.txt.  A folder's files see, on their include path,
# their own folder, the folders the table lets them include from and
# platform/include; an include of any other folder does not compile.

set(VEXLOR_LAYER_TABLE ${CMAKE_CURRENT_SOURCE_DIR}/cmake/layers.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VEXLOR_LAYER_TABLE})
file(STRINGS ${VEXLOR_LAYER_TABLE} vexlor_layer_rows REGEX "^[^# \t]")
# The "interface" lines are for the include check alone; the "calls" lines
# name the platform libraries a program folder is linked against.
list(FILTER vexlor_layer_rows EXCLUDE REGEX "^interface[ \t]")
file(STRINGS ${VEXLOR_LAYER_TABLE} vexlor_calls_rows REGEX "^calls[ \t]")
list(FILTER vexlor_layer_rows EXCLUDE REGEX "^calls[ \t]")
foreach(row ${vexlor_calls_rows})
  string(REGEX REPLACE "[ \t]+" ";" fields "${row}")
  list(POP_FRONT fields kind folder)
  string(MAKE_C_IDENTIFIER "${folder}" id)
  set(VEXLOR_LAYER_CALLS_${id} ${fields})
endforeach()
set(VEXLOR_LAYER_FOLDERS "")
foreach(row ${vexlor_layer_rows})
  string(REGEX REPLACE "[ \t]+" ";" fields "${row}")
  list(POP_FRONT fields folder)
  list(APPEND VEXLOR_LAYER_FOLDERS ${folder})
  string(MAKE_C_IDENTIFIER "${folder}" id)
  set(VEXLOR_LAYER_USES_${id} ${fields})
endforeach()

# The library folder a folder of the table belongs to: platform/<name> for
# the platform, the first folder of the path for the program.
function(vexlor_library_folder folder out)
  string(REPLACE "/" ";" parts "${folder}")
  list(GET parts 0 first)
  if(first STREQUAL "platform")
    list(GET parts 1 second)
    set(${out} platform/${second} PARENT_SCOPE)
  else()
    set(${out} ${first} PARENT_SCOPE)
  endif()
endfunction()

# The library folders that the table lets the files of library folder
# `library` include from (without itself and platform/include).
function(vexlor_library_direct_uses library out)
  set(uses "")
  foreach(folder ${VEXLOR_LAYER_FOLDERS})
    vexlor_library_folder(${folder} owner)
    if(NOT owner STREQUAL library)
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${folder}" id)
    foreach(used ${VEXLOR_LAYER_USES_${id}})
      vexlor_library_folder(${used} used_library)
      if(NOT used_library STREQUAL library AND NOT used_library STREQUAL "platform/include")
        list(APPEND uses ${used_library})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES uses)
  set(${out} ${uses} PARENT_SCOPE)
endfunction()

# Those and, as the headers of a folder include from the folders below it,
# every library folder they may include from in turn.
function(vexlor_library_uses library out)
  vexlor_library_direct_uses(${library} uses)
  set(pending ${uses})
  while(pending)
    list(POP_FRONT pending next)
    vexlor_library_direct_uses(${next} more)
    foreach(used ${more})
      if(NOT used IN_LIST uses AND NOT used STREQUAL library)
        list(APPEND uses ${used})
        list(APPEND pending ${used})
      endif()
    endforeach()
  endwhile()
  set(${out} ${uses} PARENT_SCOPE)
endfunction()

function(vexlor_library_name folder out)
  get_filename_component(name ${folder} NAME)
  set(${out} vexlor_${name} PARENT_SCOPE)
endfunction()

# Library `name` linked against the platform libraries of `ARGN` alone, and
# a program of its own, `name`_calls, that links it whole against them: a
# call into any other platform library is an undefined reference there,
# and the build stops.
function(vexlor_calls_only name)
  foreach(platform ${ARGN})
    vexlor_library_name(${platform} platform_name)
    target_link_libraries(${name} PUBLIC ${platform_name})
  endforeach()
  set(main ${CMAKE_BINARY_DIR}/layers/calls_check.cpp)
  if(NOT EXISTS ${main})
    file(WRITE ${main} "int main() { return 0; }\n")
  endif()
  add_executable(${name}_calls ${main})
  target_link_libraries(${name}_calls PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
endfunction()

# A static library of every .cpp file below `folder` (globbed, so a new
# source file needs no edit here) but the EXCLUDE patterns, linked against
# the libraries the table lets it use and against the LINK targets.  The
# program's libraries reach the platform through platform/include alone
# and link all of it.
function(vexlor_layer_library folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;LINK" ${ARGN})
  vexlor_library_name(${folder} name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${ex}")
  endforeach()
  add_library(${name} STATIC ${sources})
  vexlor_library_uses(${folder} uses)
  set(tree ${CMAKE_BINARY_DIR}/layers/${name})
  # Links of folders the table no longer lets it use go (the links only).
  file(GLOB links LIST_DIRECTORIES true ${tree}/* ${tree}/platform/*)
  foreach(link ${links})
    file(RELATIVE_PATH seen ${tree} ${link})
    if(IS_SYMLINK ${link} AND NOT seen IN_LIST uses AND NOT seen STREQUAL folder)
      file(REMOVE ${link})
    endif()
  endforeach()
  foreach(seen ${folder} ${uses})
    if(NOT EXISTS ${tree}/${seen})
      get_filename_component(parent ${tree}/${seen} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${seen} ${tree}/${seen} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${name} PRIVATE ${tree})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/platform/include)
  vexlor_library_direct_uses(${folder} direct)
  foreach(used ${direct})
    vexlor_library_name(${used} used_name)
    target_link_libraries(${name} PUBLIC ${used_name})
  endforeach()
  string(MAKE_C_IDENTIFIER "${folder}" id)
  if(DEFINED VEXLOR_LAYER_CALLS_${id})
    vexlor_calls_only(${name} ${VEXLOR_LAYER_CALLS_${id}})
  elseif(NOT folder MATCHES "^platform/")
    target_link_libraries(${name} PUBLIC vexlor_platform)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  vexlor_warnings(${name})
endfunction()
