# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's flags for a package, hardening included (dpkg-buildflags with
# hardening=+all), for every target: the test build and the package's own build
# (scripts/pacote.sh) compile alike, so the tests check the very programs that the
# package ships. Set before the first target, and appended to whatever was given.
find_program(TARDOMIL_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(tardomil_flags_debian tipo saida)
  # dpkg-buildflags renames the folder it runs in, here the source tree.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${TARDOMIL_DPKG_BUILDFLAGS} --get ${tipo}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${saida} "${flags}" PARENT_SCOPE)
endfunction()
tardomil_flags_debian(CPPFLAGS flags_cpp)
tardomil_flags_debian(CXXFLAGS flags_cxx)
tardomil_flags_debian(LDFLAGS flags_ld)
# No debug information (-g0): the package ships stripped programs, and the debug
# information would name the headers by the relative paths moc writes, which change
# with the build folder's place and, through the build ID, change the programs. The
# build folder may lie inside the source tree or elsewhere, so it gets a name of its
# own in what the compiler writes (the last match counts).
string(APPEND CMAKE_CXX_FLAGS " ${flags_cpp} ${flags_cxx} -g0 -ffile-prefix-map=${PROJECT_BINARY_DIR}=obra")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${flags_ld}")
