# How everything is compiled. The flavour comes from the preset; our targets take its flags from `cardhall_options`.
set(CARDHALL_FLAVOR release CACHE STRING "release, asan, tsan or fuzz")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Where the bundled theme is rendered to; the client looks for it relative to its own binary.
set(CARDHALL_THEME_DIR ${PROJECT_BINARY_DIR}/share/cardhall/theme)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let two checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes)

add_library(cardhall_options INTERFACE)
if(CARDHALL_FLAVOR STREQUAL "release")
  # GCC 12 warns of overlapping copies in correct std::string code when it optimises.
  target_compile_options(cardhall_options INTERFACE -O2 $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
else()
  if(CARDHALL_FLAVOR STREQUAL "tsan")
    set(sanitizers -fsanitize=thread)
  else()
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  endif()
  if(CARDHALL_FLAVOR STREQUAL "fuzz")
    list(APPEND sanitizers -fsanitize=fuzzer-no-link -O1)
  endif()
  target_compile_options(cardhall_options INTERFACE -Og -g1 -fno-omit-frame-pointer ${sanitizers})
  target_compile_definitions(cardhall_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(cardhall_options INTERFACE ${sanitizers})
endif()
