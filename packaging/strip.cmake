# Run by CPack on its staging tree before it packs: strips the program as Debian's dh_strip does,
# dropping the compiler's .comment and .note sections too, which a plain strip keeps and lintian
# names (binary-has-unneeded-section).
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/games/*")
foreach(program IN LISTS programs)
    execute_process(
        COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
