# Stands in for a validator that was not found at configure time, so its test fails loudly.
message(FATAL_ERROR "${TOOL}: the validator is not installed; install the Debian package "
    "'${PACKAGE}' (apt-get install -y ${PACKAGE}) and re-run cmake")
