# Builds the runtime assets folder LP_ASSETS_OUT: copies data files, compiles
# the SVG art to sprite atlases, synthesises the sounds and brings in the font.
# Every step is a file-level custom command, so only what changed is rebuilt:
#   assets/art/<Atlas>/**/<name>.svg -> <build>/art-cache/<Atlas>/<name>.png  (rsvg-convert)
#   all PNGs of one atlas            -> Texture/<Atlas>.png, _gray.png, .json  (atlaspack)
#   assets/sound-src/<name>.txt      -> Sound/<name>.wav                      (sfxsynth)
# New or removed files are picked up through CONFIGURE_DEPENDS globs.
find_file(LP_FONT_FILE NAMES wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
find_program(LP_RSVG_CONVERT rsvg-convert)
if(NOT LP_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: the art build needs it (Debian package librsvg2-bin, see scripts/install-deps)")
endif()

# The tools run during the build, so they are built first, in this same tree.
add_subdirectory(${CMAKE_SOURCE_DIR}/tools ${CMAKE_BINARY_DIR}/tools)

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

# --- Sprite atlases: one per folder of assets/art ---------------------------
set(LP_ART_CACHE ${CMAKE_BINARY_DIR}/art-cache)
set(LP_ATLAS_OUTPUTS "")
file(GLOB LP_ATLAS_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*)
list(SORT LP_ATLAS_DIRS)
set(LP_SPRITE_NAMES "")
foreach(dir ${LP_ATLAS_DIRS})
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  get_filename_component(atlas ${dir} NAME)
  file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${dir}/*.svg)
  list(SORT svgs)
  if(NOT svgs)
    continue()
  endif()
  file(MAKE_DIRECTORY ${LP_ART_CACHE}/${atlas})
  set(pngs "")
  set(listing "")
  foreach(svg ${svgs})
    get_filename_component(sprite ${svg} NAME_WLE)
    # Sprites are looked up by name alone, so a name may exist only once.
    list(FIND LP_SPRITE_NAMES ${sprite} seen)
    if(NOT seen EQUAL -1)
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${svg})
      message(FATAL_ERROR "Sprite name \"${sprite}\" is used twice (again by ${rel}); sprite names must be unique across assets/art")
    endif()
    list(APPEND LP_SPRITE_NAMES ${sprite})
    set(png ${LP_ART_CACHE}/${atlas}/${sprite}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${LP_RSVG_CONVERT} --format=png --output=${png} ${svg}
      DEPENDS ${svg} COMMENT "Rasterising ${atlas}/${sprite}" VERBATIM)
    list(APPEND pngs ${png})
    string(APPEND listing "${sprite}\t${png}\t${svg}\n")
  endforeach()
  # Rewritten only when its content changes, so re-configuring does not re-pack.
  set(list_file ${LP_ART_CACHE}/${atlas}.list)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${listing}" @ONLY)
  set(out_json ${LP_ASSETS_OUT}/Texture/${atlas}.json)
  set(out_png ${LP_ASSETS_OUT}/Texture/${atlas}.png)
  set(out_gray ${LP_ASSETS_OUT}/Texture/${atlas}_gray.png)
  add_custom_command(OUTPUT ${out_json} ${out_png} ${out_gray}
    COMMAND atlaspack --name ${atlas} --list ${list_file} --out ${LP_ASSETS_OUT}/Texture --padding 2 --max 4096
    DEPENDS atlaspack ${list_file} ${pngs} ${svgs}
    COMMENT "Packing atlas ${atlas}" VERBATIM)
  list(APPEND LP_ATLAS_OUTPUTS ${out_json} ${out_png} ${out_gray})
endforeach()

# --- Sounds: one WAV per description in assets/sound-src ---------------------
set(LP_SOUND_OUTPUTS "")
file(GLOB LP_SOUND_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sound-src/*.txt)
list(SORT LP_SOUND_SOURCES)
foreach(src ${LP_SOUND_SOURCES})
  get_filename_component(sound ${src} NAME_WLE)
  set(out ${LP_ASSETS_OUT}/Sound/${sound}.wav)
  add_custom_command(OUTPUT ${out}
    COMMAND sfxsynth ${src} ${out}
    DEPENDS sfxsynth ${src} COMMENT "Synthesising sound ${sound}" VERBATIM)
  list(APPEND LP_SOUND_OUTPUTS ${out})
endforeach()

set(LP_GENERATED_ASSETS ${LP_ATLAS_OUTPUTS} ${LP_SOUND_OUTPUTS} CACHE INTERNAL "")
# --- The desktop icon: the SVG as it is, and PNGs at the usual theme sizes ----
set(LP_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/desktop/lanternpantry.svg)
set(LP_ICON_SIZES 32 48 64 128 256 512)
set(LP_ICON_OUTPUTS "")
foreach(size ${LP_ICON_SIZES})
  set(out ${CMAKE_BINARY_DIR}/icons/${size}x${size}/lanternpantry.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${LP_RSVG_CONVERT} --format=png --width=${size} --height=${size} --output=${out} ${LP_ICON_SVG}
    DEPENDS ${LP_ICON_SVG} COMMENT "Rendering the ${size} px icon" VERBATIM)
  list(APPEND LP_ICON_OUTPUTS ${out})
endforeach()

add_custom_target(lp_assets ALL DEPENDS ${LP_DATA_OUTPUTS} ${LP_FONT_OUT} ${LP_ATLAS_OUTPUTS} ${LP_SOUND_OUTPUTS}
  ${LP_ICON_OUTPUTS})
