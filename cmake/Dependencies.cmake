# Libraries of the client. The sandbox, the theme and the tests look up what only they need.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET GLOBAL sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(fonts REQUIRED IMPORTED_TARGET GLOBAL freetype2 harfbuzz)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET GLOBAL glesv2)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET GLOBAL libcurl)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET GLOBAL libcrypto)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET GLOBAL pugixml)

# Only the headers: the virtual machine that loads the client brings the rest. FindJNI has to be told where the JDK is.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_program(JAVAC javac REQUIRED)
  file(REAL_PATH ${JAVAC} javac_file)
  cmake_path(SET JAVA_HOME NORMALIZE ${javac_file}/../..)
endif()
find_package(JNI REQUIRED OPTIONAL_COMPONENTS JVM)
