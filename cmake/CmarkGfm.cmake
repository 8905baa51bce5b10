# Debian ships cmark-gfm without a CMake package; wrap it in an imported target.
find_path(CMARK_GFM_INCLUDE_DIR cmark-gfm.h REQUIRED)
find_library(CMARK_GFM_LIBRARY cmark-gfm REQUIRED)
find_library(CMARK_GFM_EXT_LIBRARY cmark-gfm-extensions REQUIRED)
add_library(cmark_gfm INTERFACE IMPORTED)
target_include_directories(cmark_gfm INTERFACE ${CMARK_GFM_INCLUDE_DIR})
target_link_libraries(cmark_gfm INTERFACE ${CMARK_GFM_EXT_LIBRARY} ${CMARK_GFM_LIBRARY})
