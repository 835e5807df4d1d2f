# The web build (Emscripten), configured by scripts/web.sh. Included before
# the libraries: the toolchain's ports need a download, so the window is
# left out, the raster I/O gets its few zlib calls from Node's zlib
# (src/node_zlib), and GoogleTest is built from Debian's sources.
set(CMAKE_DISABLE_FIND_PACKAGE_SDL2 ON)
set(CMAKE_DISABLE_FIND_PACKAGE_PkgConfig ON)
set(CMAKE_DISABLE_FIND_PACKAGE_benchmark ON)

# The program's run-time errors are C++ exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# Every program but the page runs under Node (vornekal-snap, the tests) and
# reads and writes the real files, as the native ones do. The pre-js reads
# its .wasm from the file (node_pre.js says why) and says an uncaught
# failure in a line; the .wasm is compiled at once, so that a broken one is
# said before the program starts.
set(VK_NODE_PRE_JS "${CMAKE_CURRENT_SOURCE_DIR}/cmake/web/node_pre.js")
add_link_options(-sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0
                 -sNODEJS_CATCH_EXIT=0 -sNODEJS_CATCH_REJECTION=0 "SHELL:--pre-js ${VK_NODE_PRE_JS}")

if(VORNEKAL_TESTS)
  set(GTest_DIR "${CMAKE_CURRENT_SOURCE_DIR}/cmake/web")
endif()

# The page (programs/vornekal-web) is written to page/, from which web/
# makes the site in site/, with the files gathered in assets/.
set(VK_PAGE_DIR "${CMAKE_BINARY_DIR}/page")
set(VK_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(VK_ASSET_DIR "${CMAKE_BINARY_DIR}/assets")

# The Node programs are linked again when their pre-js changes: called at the
# end of the top-level CMakeLists.txt, once every folder's targets exist.
function(vk_web_relink_on_pre_js dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" AND NOT target STREQUAL "vornekal-web")
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${VK_NODE_PRE_JS}")
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    vk_web_relink_on_pre_js("${subdir}")
  endforeach()
endfunction()
