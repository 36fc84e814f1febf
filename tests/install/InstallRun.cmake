# Installs the build into a fresh prefix, checks that the desktop finds the
# game there (binary, assets, menu entry, icons) and starts the installed game
# headless for a short run, far from the build tree.
#   cmake -DBUILD=<build dir> -DPREFIX=<empty dir to install into> -P InstallRun.cmake
foreach(var BUILD PREFIX)
  if(NOT ${var})
    message(FATAL_ERROR "InstallRun.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()

set(expected
  bin/lanternpantry
  share/lanternpantry/assets/ExcelDatas/T_Menu.json
  share/lanternpantry/assets/Texture/UI_Main.png
  share/lanternpantry/assets/Font/wqy-microhei.ttc
  share/applications/lanternpantry.desktop
  share/icons/hicolor/scalable/apps/lanternpantry.svg
  share/icons/hicolor/48x48/apps/lanternpantry.png
  share/icons/hicolor/256x256/apps/lanternpantry.png)
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "the install has no ${f}")
  endif()
endforeach()
file(READ ${PREFIX}/share/icons/hicolor/48x48/apps/lanternpantry.png magic LIMIT 8 HEX)
if(NOT magic STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the 48 px icon is not a PNG (${magic})")
endif()

file(STRINGS ${PREFIX}/share/applications/lanternpantry.desktop entry)
foreach(line "Exec=lanternpantry" "Icon=lanternpantry" "Type=Application")
  list(FIND entry "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/lanternpantry.desktop
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR out MATCHES "error")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
endif()

# The installed game, started from a folder with no assets in it: it must find
# its own under the prefix, load every table and reach the home page.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LP_ASSETS
  ${PREFIX}/bin/lanternpantry --headless --seconds 4 --data-dir ${PREFIX}/data --dump-state ${PREFIX}/state.json
  WORKING_DIRECTORY ${PREFIX}/share RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc}):\n${out}\n${err}")
endif()
file(READ ${PREFIX}/state.json state)
if(NOT state MATCHES "UIHome_Panel")
  message(FATAL_ERROR "the installed game did not reach the home page: ${state}")
endif()
file(REMOVE_RECURSE ${PREFIX})
