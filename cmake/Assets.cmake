# Builds the runtime assets folder: copies data files, compiles SVG art to atlases,
# synthesises the sounds and brings in the font. The art and sound steps are added
# by tools/ (see tools/CMakeLists.txt); this file owns the target.
find_file(LP_FONT_FILE NAMES wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)

file(GLOB_RECURSE LP_DATA_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/*.json ${CMAKE_SOURCE_DIR}/assets/*.txt ${CMAKE_SOURCE_DIR}/assets/*.jsonl)
set(LP_DATA_OUTPUTS "")
foreach(src ${LP_DATA_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${src})
  if(rel MATCHES "^art/" OR rel MATCHES "^sound-src/")
    continue()
  endif()
  set(out ${LP_ASSETS_OUT}/${rel})
  add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
    DEPENDS ${src} COMMENT "" VERBATIM)
  list(APPEND LP_DATA_OUTPUTS ${out})
endforeach()

set(LP_FONT_OUT ${LP_ASSETS_OUT}/Font/wqy-microhei.ttc)
add_custom_command(OUTPUT ${LP_FONT_OUT}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${LP_FONT_FILE} ${LP_FONT_OUT}
  DEPENDS ${LP_FONT_FILE} VERBATIM)

set(LP_GENERATED_ASSETS "" CACHE INTERNAL "")
add_custom_target(lp_assets ALL DEPENDS ${LP_DATA_OUTPUTS} ${LP_FONT_OUT})
