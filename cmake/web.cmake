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
# reads and writes the real files, as the native ones do.
add_link_options(-sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

if(VORNEKAL_TESTS)
  set(GTest_DIR "${CMAKE_CURRENT_SOURCE_DIR}/cmake/web")
endif()

# The page (programs/vornekal-web) is written to page/, from which web/
# makes the site in site/, with the files gathered in assets/.
set(VK_PAGE_DIR "${CMAKE_BINARY_DIR}/page")
set(VK_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(VK_ASSET_DIR "${CMAKE_BINARY_DIR}/assets")
