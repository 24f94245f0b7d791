# The Windows programs, cross-compiled with mingw-w64 and statically linked,
# their tests under Wine, and their packages.
install(TARGETS vesk-export RUNTIME DESTINATION .)

enable_testing()
add_subdirectory(tests/win32)
