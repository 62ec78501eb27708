# Installs the build into a fresh folder and checks that the program, its desktop entry,
# its icon, its metainfo, its manual page, copyright and changelog are each where a desktop
# (or Debian) looks for them, and that the installed entry names an icon and a program that
# were installed with it.
file(REMOVE_RECURSE "${STAGE_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE_DIR}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(icons)
foreach(size 16 24 32 48 64 128 256)
    list(APPEND icons share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path
        bin/tindaro
        share/applications/${APP_ID}.desktop
        ${icons}
        share/metainfo/${APP_ID}.metainfo.xml
        share/man/man1/tindaro.1.gz
        share/doc/tindaro/copyright
        share/doc/tindaro/changelog.gz)
    if(NOT EXISTS "${STAGE_DIR}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

file(STRINGS "${STAGE_DIR}/share/applications/${APP_ID}.desktop" exec REGEX "^Exec=")
file(STRINGS "${STAGE_DIR}/share/applications/${APP_ID}.desktop" icon REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=tindaro" OR NOT icon STREQUAL "Icon=${APP_ID}")
    message(FATAL_ERROR "the entry does not name the installed files: ${exec} ${icon}")
endif()
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}"
                        "${STAGE_DIR}/share/applications/${APP_ID}.desktop"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed entry does not validate")
endif()
