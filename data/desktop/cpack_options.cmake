# Read by cpack as it makes each package. A Debian package puts the program
# in /usr/games, where Debian keeps its games; the data stays in
# /usr/share/orchardia, which the game finds from there as ../share/orchardia.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(ENV{ORCH_INSTALL_PROGRAM_DIR} games)
endif()
