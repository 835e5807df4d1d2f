# The web build (Emscripten), configured by scripts/web.sh. Included before
# the libraries: the toolchain's ports need a download, so the window is
# left out, the raster I/O gets its few zlib calls from Node's zlib, and
# GoogleTest is built from Debian's sources.
set(CMAKE_DISABLE_FIND_PACKAGE_SDL2 ON)
set(CMAKE_DISABLE_FIND_PACKAGE_PkgConfig ON)
set(CMAKE_DISABLE_FIND_PACKAGE_benchmark ON)

# The program's run-time errors are C++ exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

add_library(vk_node_zlib STATIC "${CMAKE_CURRENT_SOURCE_DIR}/src/host/web/zlib/node_zlib.cpp")
target_include_directories(vk_node_zlib PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/src/host/web/zlib")
add_library(ZLIB::ZLIB ALIAS vk_node_zlib)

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
