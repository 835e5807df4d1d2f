# The page in site/ (the other programs of the web build are for Node,
# cmake/web.cmake): the compiler's output and the gathered files go to
# page/, from which web/finish_site.py writes site/ with the program's files
# named after their contents, their gzip copies and the service worker.

# The data bundle's files and the fonts' notices, gathered at build time:
# the console fonts come from the system (console-setup-linux), unpacked.
set(VK_WEB_FONT_DIR "/usr/share/consolefonts" CACHE PATH "Where the console fonts are")
set(VK_WEB_FONT_DOC_DIR "/usr/share/doc/console-setup-linux" CACHE PATH
    "Where the console fonts' copyright files are")
set(VK_PAGE_DIR "${CMAKE_BINARY_DIR}/page")
set(VK_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(VK_ASSET_DIR "${CMAKE_BINARY_DIR}/assets")
file(GLOB VK_WEB_DATA CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/*.chr"
     "${CMAKE_SOURCE_DIR}/data/*.LIB")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(
  OUTPUT "${VK_ASSET_DIR}/stamp"
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/web/gather_assets.py"
          "${CMAKE_SOURCE_DIR}/data" "${VK_WEB_FONT_DIR}" "${VK_WEB_FONT_DOC_DIR}"
          "${VK_ASSET_DIR}" "${VK_PAGE_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${VK_ASSET_DIR}/stamp"
  DEPENDS "${CMAKE_SOURCE_DIR}/web/gather_assets.py" ${VK_WEB_DATA}
  COMMENT "Gathering the page's data files, fonts and font notices")
add_custom_target(vk_web_assets DEPENDS "${VK_ASSET_DIR}/stamp")

# The page: vornekal.js (the page's own scripts web/screen_text.js and
# web/page.js go first, in the generated script's scope), vornekal.wasm and
# vornekal.data. ASYNCIFY lets
# a wait hand the thread back to the browser; only the page's two waiting
# imports and its yield, which hands it back for a moment, suspend.
vk_library(vk_web src/host/web EXCEPT web_main.cpp PUBLIC vk_host vk_raster_io vk_system
           PRIVATE vk_raster vk_headless)
# The calculation and table screens, most of the program's code, run one
# formula a key: built for size, which the page downloads; what draws every
# screen stays built for speed.
foreach(library vk_calc vk_tables vk_format vk_datafile vk_base vk_headless)
  target_compile_options(${library} PRIVATE -Os)
endforeach()
add_executable(vornekal-web "${CMAKE_SOURCE_DIR}/src/host/web/web_main.cpp")
target_link_libraries(vornekal-web PRIVATE vk_warnings vk_shell vk_web vk_headless)
add_dependencies(vornekal-web vk_web_assets)
set_target_properties(vornekal-web PROPERTIES OUTPUT_NAME vornekal
                                              RUNTIME_OUTPUT_DIRECTORY "${VK_PAGE_DIR}")
set_property(TARGET vornekal-web APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/page.js"
                                                              "${CMAKE_SOURCE_DIR}/web/screen_text.js")
# Its own options in place of the Node programs' ones.
set_property(TARGET vornekal-web PROPERTY LINK_OPTIONS
  -fexceptions -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web --no-entry
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  "-sASYNCIFY_IMPORTS=['vk_page_key_arrival','vk_page_sleep','vk_page_yield']"
  "-sEXPORTED_FUNCTIONS=['_vk_run','_vk_queue_script','_vk_clock_valid']" "-sEXPORTED_RUNTIME_METHODS=['ccall']"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/screen_text.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/page.js"
  "SHELL:--preload-file ${VK_ASSET_DIR}/data@/data"
  "SHELL:--preload-file ${VK_ASSET_DIR}/fonts@/fonts")
set(VK_SITE_SOURCES index.html layout.js page.css sw.js manifest.webmanifest finish_site.py
    icon.py notes_page.py)
list(TRANSFORM VK_SITE_SOURCES PREPEND "${CMAKE_SOURCE_DIR}/web/")
add_custom_command(
  OUTPUT "${VK_PAGE_DIR}/site-stamp"
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/web/finish_site.py" "${VK_PAGE_DIR}"
          "${CMAKE_SOURCE_DIR}/web" "${CMAKE_SOURCE_DIR}/docs/formulas.md" "${VK_SITE_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${VK_PAGE_DIR}/site-stamp"
  DEPENDS vornekal-web ${VK_SITE_SOURCES} "${CMAKE_SOURCE_DIR}/docs/formulas.md"
  COMMENT "Writing the site: hashed names, gzip copies, the service worker")
add_custom_target(vornekal-site ALL DEPENDS "${VK_PAGE_DIR}/site-stamp")

# The Node programs (cmake/web.cmake) are linked again when their pre-js
# changes.
foreach(dir "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  if(IS_DIRECTORY "${dir}")
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE" AND NOT target STREQUAL "vornekal-web")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${VK_NODE_PRE_JS}")
      endif()
    endforeach()
  endif()
endforeach()
