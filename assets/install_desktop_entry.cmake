# Part of the install (assets/CMakeLists.txt sets the LUDRAVA_* variables before it includes
# this): writes the desktop entry with Exec naming the program where this install puts it,
# under the prefix given at install time, and installs it.

cmake_path(ABSOLUTE_PATH LUDRAVA_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE bindir)
cmake_path(ABSOLUTE_PATH LUDRAVA_APPLICATIONS_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           NORMALIZE OUTPUT_VARIABLE applications)

# The Exec value as the desktop entry format has it: a path with a reserved character in double
# quotes, with " ` $ and \ escaped inside; then every backslash doubled for the string value,
# and % doubled for the field codes.
set(exec "${bindir}/ludrava")
if(exec MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")

set(LUDRAVA_EXEC "${exec}")
configure_file("${LUDRAVA_DESKTOP_TEMPLATE}" "${LUDRAVA_DESKTOP_FILE}" @ONLY)
file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${LUDRAVA_DESKTOP_FILE}")
