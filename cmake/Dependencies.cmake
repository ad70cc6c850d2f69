# Every dependency comes from Debian's packages; nothing is vendored.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)

# Debian's Bullet CONFIG file is broken; pkg-config is reliable. Never the float64 variant.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
add_library(Nightsitter::Bullet INTERFACE IMPORTED)
target_link_libraries(Nightsitter::Bullet INTERFACE PkgConfig::BULLET)

# Recast/Detour ship neither pkg-config nor CMake files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
add_library(Nightsitter::Recast INTERFACE IMPORTED)
target_include_directories(Nightsitter::Recast INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Nightsitter::Recast INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# SDL's -D_REENTRANT does nothing on glibc, but a macro defined in some files only keeps them
# from the modules' shared precompiled header.
get_target_property(sdl_options PkgConfig::SDL2 INTERFACE_COMPILE_OPTIONS)
if(sdl_options)
  list(REMOVE_ITEM sdl_options -D_REENTRANT)
  set_target_properties(PkgConfig::SDL2 PROPERTIES INTERFACE_COMPILE_OPTIONS "${sdl_options}")
endif()
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(ESPEAK REQUIRED IMPORTED_TARGET espeak-ng)

find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)
