# Runs lupdate as the update_translations target does, into scratch copies, and fails when the
# committed English plural forms are not those the code needs or a text has no context.
# Variables: LUPDATE, LUPDATE_OPTIONS, TEXTS_LIST, ENGLISH_TS, SCRATCH_DIR.
file(REMOVE_RECURSE ${SCRATCH_DIR})
file(MAKE_DIRECTORY ${SCRATCH_DIR})

function(run_lupdate ts)
    execute_process(COMMAND ${LUPDATE} ${LUPDATE_OPTIONS} ${ARGN} @${TEXTS_LIST} -ts ${ts}
        RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0 OR errors)
        message(FATAL_ERROR "lupdate failed (${result}): ${errors}")
    endif()
endfunction()

set(english ${SCRATCH_DIR}/nimgame_en.ts)
file(COPY_FILE ${ENGLISH_TS} ${english})
run_lupdate(${english} -pluralonly)
file(READ ${ENGLISH_TS} committed)
file(READ ${english} updated)
if(NOT committed STREQUAL updated)
    message(FATAL_ERROR "translations/nimgame_en.ts does not match the counted texts of the code: "
        "build the target update_translations and give every new text its English forms")
endif()
if(committed MATCHES "type=\"unfinished\"|<numerusform></numerusform>")
    message(FATAL_ERROR "translations/nimgame_en.ts has a counted text without its English forms")
endif()

set(every_text ${SCRATCH_DIR}/nimgame_xx.ts)
run_lupdate(${every_text})
file(READ ${every_text} texts)
if(texts MATCHES "<name></name>")
    message(FATAL_ERROR "a text has no translation context (tr() through an alias or wrapper?): "
        "see the empty <name> in ${every_text}")
endif()
if(NOT texts MATCHES "<name>TAnnouncer</name>")
    message(FATAL_ERROR "lupdate found none of the texts: ${every_text}")
endif()
message(STATUS "translation sources match the code")
