# CPack's own NSIS template, with the few edits vesk needs, made when the
# build is configured: the installer follows CMake's template as it
# improves, and a template that no longer holds an edited line fails here.
set(VESK_NSIS_DIR ${CMAKE_CURRENT_BINARY_DIR}/nsis)
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsis_template)

function(edit_nsis_template old new)
    string(FIND "${nsis_template}" "${old}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "CMake's NSIS template no longer holds \"${old}\": update cmake/NsisTemplate.cmake")
    endif()
    string(REPLACE "${old}" "${new}" edited "${nsis_template}")
    set(nsis_template "${edited}" PARENT_SCOPE)
endfunction()

# Modern UI 2, whose pages take the finish text's line breaks as they stand.
edit_nsis_template("!include \"MUI.nsh\"" "!include \"MUI2.nsh\"")
# Modern UI 2 leaves the options page to InstallOptions' own macros
# (cmake/nsis/vesk.nsh includes them) and reserves its plug-in by name.
edit_nsis_template("!insertmacro MUI_RESERVEFILE_INSTALLOPTIONS" "ReserveFile /plugin InstallOptions.dll")
edit_nsis_template("!insertmacro MUI_INSTALLOPTIONS_" "!insertmacro INSTALLOPTIONS_")
# The programs lie in the install folder itself, not in a bin folder below
# it: that folder goes on the PATH, and comes off it again.
edit_nsis_template("Push $INSTDIR\\bin" "Push $INSTDIR")

file(WRITE ${VESK_NSIS_DIR}/NSIS.template.in "${nsis_template}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/nsis/vesk.nsh.in ${VESK_NSIS_DIR}/vesk.nsh @ONLY)
# CPack looks for each of its templates here first: the edited template
# above, and vesk's own options page.
list(APPEND CMAKE_MODULE_PATH ${VESK_NSIS_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/nsis)
