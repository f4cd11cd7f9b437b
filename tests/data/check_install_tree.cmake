# Installs the build tree under a scratch prefix, as the Debian package lays it out under /usr, and
# checks that a desktop finds the game there: program, menu entry, icons at every size, metadata,
# manual page, changelog, copyright; then composes the software-centre catalogue from it.
# Run with -DBUILD_DIR= -DSTAGE_DIR= -DAPP_ID= -DICON_SIZES=16,22,... -DDESKTOP_FILE_VALIDATE=
# -DAPPSTREAMCLI=.
cmake_minimum_required(VERSION 3.25)

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI)
    if(NOT ${tool} OR NOT EXISTS "${${tool}}")
        message(FATAL_ERROR "${tool} was not found; install desktop-file-utils and appstream "
            "(apt-get install -y desktop-file-utils appstream) and re-run cmake")
    endif()
endforeach()

file(REMOVE_RECURSE "${STAGE_DIR}")
set(prefix "${STAGE_DIR}/usr")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

set(desktop "${prefix}/share/applications/${APP_ID}.desktop")
set(expected
    "${prefix}/games/nimgame"
    "${desktop}"
    "${prefix}/share/metainfo/${APP_ID}.metainfo.xml"
    "${prefix}/share/icons/hicolor/scalable/apps/${APP_ID}.svg"
    "${prefix}/share/icons/hicolor/symbolic/apps/${APP_ID}-symbolic.svg"
    "${prefix}/share/man/man6/nimgame.6.gz"
    "${prefix}/share/doc/nimgame/changelog.gz"
    "${prefix}/share/doc/nimgame/copyright")
string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
foreach(size IN LISTS icon_sizes)
    list(APPEND expected "${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
        message(FATAL_ERROR "missing from the installed tree: ${file}\ninstall log:\n${out}")
    endif()
endforeach()

# The program the menu entry starts must be the one installed, and executable.
file(STRINGS "${desktop}" exec_line REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec_program "${exec_line}")
if(NOT EXISTS "${prefix}/games/${exec_program}")
    message(FATAL_ERROR "the menu entry starts '${exec_program}', which is not in ${prefix}/games")
endif()
file(STRINGS "${desktop}" icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
    message(FATAL_ERROR "the menu entry's icon is '${icon_line}', expected Icon=${APP_ID}")
endif()
execute_process(COMMAND test -x "${prefix}/games/nimgame" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${prefix}/games/nimgame is not executable")
endif()

execute_process(
    COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate on the installed entry (${rc}):\n${out}")
endif()

# validate-tree also checks that the launchable's desktop file and the icon are where the
# metadata says.
execute_process(
    COMMAND "${APPSTREAMCLI}" validate-tree --no-net --pedantic "${STAGE_DIR}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Validation was successful\\.")
    message(FATAL_ERROR "appstreamcli validate-tree (${rc}):\n${out}")
endif()

execute_process(
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/../../packaging/check-compose.sh" "${STAGE_DIR}" "${APP_ID}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli compose on the installed tree (${rc}):\n${out}")
endif()
message(STATUS "${out}installed tree under ${STAGE_DIR} is complete and valid")
