# nightsitter_module(NAME "dir;dir..." PUBLIC_LIBS ...)
# A static library of every .cpp under the given folders. Folders with no sources yet make an
# interface library, so a module can be declared before its first file lands.
# PUBLIC_LIBS is what the module uses: its files may include the folders of those modules (and of
# what they use in turn), and a file that includes any other folder of the tree fails the build.
function(nightsitter_module name dirs)
  cmake_parse_arguments(M "" "" "PUBLIC_LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_PUBLIC_LIBS})
    # Headers nearly every file of a module includes: compiled once for the core, and once for
    # every other module, which reuse the first one's.
    get_property(shared_pch GLOBAL PROPERTY NIGHTSITTER_SHARED_PCH)
    if(name STREQUAL "platform_core")
      target_precompile_headers(${name} PRIVATE <functional> <memory> <string> <vector> <glm/glm.hpp>)
    elseif(shared_pch)
      target_precompile_headers(${name} REUSE_FROM ${shared_pch})
    else()
      target_precompile_headers(${name} PRIVATE <functional> <memory> <string> <vector>
                                "${CMAKE_SOURCE_DIR}/platform/core/GameObject.h")
      set_property(GLOBAL PROPERTY NIGHTSITTER_SHARED_PCH ${name})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_PUBLIC_LIBS})
  endif()
  nightsitter_reach(${name} "${dirs}" ${M_PUBLIC_LIBS})
  nightsitter_check_includes(${name} "${dirs}")
endfunction()

# nightsitter_reach(NAME "dir;dir..." lib...): records the folders NAME's files may include: its
# own and those its libraries may include. Libraries from outside the tree add nothing.
function(nightsitter_reach name dirs)
  set(reach ${dirs})
  foreach(lib IN LISTS ARGN)
    get_property(lib_reach GLOBAL PROPERTY NIGHTSITTER_REACH_${lib})
    list(APPEND reach ${lib_reach})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set_property(GLOBAL PROPERTY NIGHTSITTER_REACH_${name} "${reach}")
endfunction()

# nightsitter_check_includes(NAME "dir;dir..."): before NAME compiles, every file under its folders
# is checked to include only folders NAME may reach (cmake/CheckIncludes.cmake).
function(nightsitter_check_includes name dirs)
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  set(files)
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  get_property(reach GLOBAL PROPERTY NIGHTSITTER_REACH_${name})
  set(stamp ${CMAKE_BINARY_DIR}/include-checks/${name}.stamp)
  string(REPLACE ";" "," dirs_arg "${dirs}")
  string(REPLACE ";" "," reach_arg "${reach}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DMODULE=${name} -DDIRS=${dirs_arg}
            -DREACH=${reach_arg} -DSTAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${name}" VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(${name} ${name}_includes)
endfunction()
