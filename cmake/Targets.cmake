# The kinds of target that the project has. Each takes the sources found below the folder that declares it.

# Sets `result` to the sources below the current folder, less the subfolders named after it.
function(cardhall_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  foreach(excluded IN LISTS ARGN)
    list(FILTER sources EXCLUDE REGEX "^${excluded}(/|$)")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# cardhall_library(NAME [EXCLUDE folders or files...] [USES targets...] [PRIVATE targets...])
function(cardhall_library name)
  cmake_parse_arguments(arg "" "" "EXCLUDE;USES;PRIVATE" ${ARGN})
  cardhall_sources(sources ${arg_EXCLUDE})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC cardhall_options ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# cardhall_game(NAME): the game `cardhall_NAME` and, where it has a rules/ folder, `cardhall_NAME_rules`, which links
# nothing but the card values. `cardhall_games` and `cardhall_rules` stand for all of them.
add_library(cardhall_games INTERFACE)
add_library(cardhall_rules INTERFACE)
function(cardhall_game name)
  file(GLOB_RECURSE rules CONFIGURE_DEPENDS rules/*.cpp)
  if(rules)
    set(rules_target cardhall_${name}_rules)
    add_library(${rules_target} STATIC ${rules})
    target_link_libraries(${rules_target} PUBLIC cardhall_options)
    target_link_libraries(cardhall_rules INTERFACE ${rules_target})
  endif()
  cardhall_sources(sources rules)
  if(sources)
    cardhall_library(cardhall_${name} EXCLUDE rules USES cardhall_table ${rules_target})
    target_link_libraries(cardhall_games INTERFACE cardhall_${name})
  endif()
endfunction()

# Adds every folder that matches one of the patterns and has a CMakeLists.txt.
function(cardhall_add_present)
  foreach(pattern IN LISTS ARGN)
    file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
    foreach(list IN LISTS lists)
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()
