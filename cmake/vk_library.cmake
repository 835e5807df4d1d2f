# vk_library: the static library of the folder whose CMakeLists.txt calls it.
#
#   vk_library(name [PURE] [deps...] [PUBLIC deps...] [PRIVATE deps...])
#
# The library takes every .cpp and .h of its folder (globbed, so that a
# folder grows without touching its CMakeLists.txt). It exposes only its own
# headers: they are linked, under their paths below src/, into an include
# folder of the library's own, so that a file can include a header only of a
# library it links, and the link graph is the layering itself. A dependency
# is PUBLIC where the library's headers need it.
#
# PURE marks a library that does no I/O: .ci/check_includes.sh reads these
# calls and refuses, in a pure library, a platform header or a link to a
# library that is not pure; in every library, a header of a library it does
# not link (a program's, a front end's above it).
set(VK_INCLUDE_ROOT "${PROJECT_BINARY_DIR}/include")
function(vk_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PURE" "" "PUBLIC;PRIVATE")
  set(folder "${CMAKE_CURRENT_SOURCE_DIR}")
  file(GLOB sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${folder}/*.h")

  set(root "${VK_INCLUDE_ROOT}/${name}")
  file(REMOVE_RECURSE "${root}")
  foreach(header ${headers})
    file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}/src" "${header}")
    get_filename_component(parent "${root}/${path}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${header}" "${root}/${path}" SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY "${root}")

  if(NOT sources)
    # A folder that holds only headers so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${root}")
    target_link_libraries(${name} INTERFACE ${arg_UNPARSED_ARGUMENTS} ${arg_PUBLIC})
    return()
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC "${root}")
  target_link_libraries(${name} PRIVATE vk_warnings ${arg_PRIVATE}
                                PUBLIC ${arg_UNPARSED_ARGUMENTS} ${arg_PUBLIC})
endfunction()

# vk_program: one of the programs under programs/ (or the soak), from every
# .cpp of its folder, with our warnings and the version it prints. Every
# program lands at the top of the build tree, where the scripts, the tests
# and the programs themselves (vornekal runs vornekal-window beside it) find
# them.
function(vk_program name)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE vk_warnings ${ARGN})
  target_compile_definitions(${name} PRIVATE VORNEKAL_VERSION="${PROJECT_VERSION}")
endfunction()
