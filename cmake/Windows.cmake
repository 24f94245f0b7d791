# The Windows programs, cross-compiled with mingw-w64 and statically linked,
# their tests under Wine, and their packages.
enable_language(RC)

# Each program embeds the application icon, the version resource and a
# manifest, made from the data in res/.
function(add_windows_resources target)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/resources)
    add_custom_command(
        OUTPUT ${dir}/${target}.rc ${dir}/${target}.ico ${dir}/${target}.manifest
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND make-windows-resources ${dir} ${target}
        DEPENDS make-windows-resources
        COMMENT "Writing the resources of ${target}.exe"
        VERBATIM
    )
    target_sources(${target} PRIVATE ${dir}/${target}.rc)
endfunction()
add_windows_resources(vesk-export)

# The installer's header picture: the application icon.
add_custom_command(
    OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/resources/installer-header.bmp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/resources
    COMMAND make-windows-resources --installer-header ${CMAKE_CURRENT_BINARY_DIR}/resources/installer-header.bmp
    DEPENDS make-windows-resources
    VERBATIM
)
add_custom_target(installer-header ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/resources/installer-header.bmp)

add_windows_resources(vesk)

# Released without debug information or symbols.
foreach(program vesk vesk-export)
    target_link_options(${program} PRIVATE $<$<CONFIG:Release>:-s>)
endforeach()

install(TARGETS vesk vesk-export RUNTIME DESTINATION .)

# The baseline that make bench measures vesk.exe's memory against.
add_executable(plain-dialog WIN32 EXCLUDE_FROM_ALL bench/PlainWin32Dialog.cpp)
target_link_options(plain-dialog PRIVATE -s)

# cpack: a 64-bit NSIS installer for the current user (its own programs
# folder, Start-menu shortcut, uninstaller; no administrator needed) and a
# portable zip, on CPack's own template with vesk's few edits
# and additions (cmake/NsisTemplate.cmake, cmake/nsis/).
set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VENDOR "The vesk developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Interference colour chart for polarised-light microscopy")
set(CPACK_PACKAGE_FILE_NAME vesk-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY vesk)
include(cmake/NsisTemplate.cmake)
set(CPACK_NSIS_DEFINES "!include '${VESK_NSIS_DIR}/vesk.nsh'")
# The programs lie in the install folder itself, not in a bin folder below
# it. The shortcut starts vesk in the user's own folder, where a standard
# user may write: the shell expands the variable when it starts the program.
set(CPACK_NSIS_CREATE_ICONS_EXTRA "StrCpy $OUTDIR '%USERPROFILE%'
  CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\vesk.lnk' '$INSTDIR\\\\vesk.exe'
  SetOutPath '$INSTDIR'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\vesk.lnk'")
# vesk has no licence text to agree to.
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
# The install folder goes on the current user's PATH unless the user says
# otherwise (cmake/nsis holds the options page), so that vesk-export runs by
# its name; the uninstaller takes it off again.
set(CPACK_NSIS_MODIFY_PATH ON)
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")
set(CPACK_NSIS_DISPLAY_NAME "vesk ${PROJECT_VERSION}")
# The installer's title, its Start-menu folder and its registry keys say
# "vesk", so that a newer version finds and replaces this one.
set(CPACK_NSIS_PACKAGE_NAME "vesk")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "vesk")
# The finish page offers to start vesk.
set(CPACK_NSIS_MUI_FINISHPAGE_RUN vesk.exe)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_BINARY_DIR}/resources/vesk.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_BINARY_DIR}/resources/vesk.ico)
set(CPACK_NSIS_MUI_HEADERIMAGE ${CMAKE_CURRENT_BINARY_DIR}/resources/installer-header.bmp)
set(CPACK_NSIS_INSTALLED_ICON_NAME vesk.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
include(CPack)

if(BUILD_TESTING)
    enable_testing()
    add_subdirectory(tests/win32)
endif()
