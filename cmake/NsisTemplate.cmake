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

# An install for the current user alone, which needs no administrator: a
# student without those rights installs vesk too. Its folder, Start menu,
# registry and PATH are the user's own, whatever groups the user is in.
edit_nsis_template("RequestExecutionLevel admin" "RequestExecutionLevel user")
edit_nsis_template("StrCpy $INSTDIR \"$DOCUMENTS\\@CPACK_PACKAGE_INSTALL_DIRECTORY@\""
                   "StrCpy $INSTDIR \"$LOCALAPPDATA\\Programs\\@CPACK_PACKAGE_INSTALL_DIRECTORY@\"")
edit_nsis_template("  StrCmp $1 \"Admin\" 0 +4
    SetShellVarContext all
    ;MessageBox MB_OK 'User \"$0\" is in the Admin group'
    StrCpy $SV_ALLUSERS \"AllUsers\"
    Goto done
  StrCmp $1 \"Power\" 0 +4
    SetShellVarContext all
    ;MessageBox MB_OK 'User \"$0\" is in the Power Users group'
    StrCpy $SV_ALLUSERS \"AllUsers\"
    Goto done

  noLM:
    StrCpy $SV_ALLUSERS \"AllUsers\"" "  noLM:")
edit_nsis_template("  StrCmp $1 \"Admin\" 0 +3
    SetShellVarContext all
    ;MessageBox MB_OK 'User \"$0\" is in the Admin group'
    Goto done
  StrCmp $1 \"Power\" 0 +3
    SetShellVarContext all
    ;MessageBox MB_OK 'User \"$0\" is in the Power Users group'
    Goto done
" "")
# The earlier vesk is found where an install for the current user put it.
edit_nsis_template("ReadRegStr $0 HKLM \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
                   "ReadRegStr $0 SHCTX \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")
# Whether the folder is on the PATH is read from the registry, not from the
# environment the installer was started with: over an earlier vesk, whose
# uninstaller has just taken the folder off, it was still in the latter, and
# the new install left it off.
edit_nsis_template("  ReadEnvStr $1 PATH
  ; if the path is too long" "  ReadRegStr $1 \${NT_current_env} \"PATH\"
  StrCmp $1 \"\" AddToPath_NT
  ; if the path is too long")

file(WRITE ${VESK_NSIS_DIR}/NSIS.template.in "${nsis_template}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/nsis/vesk.nsh.in ${VESK_NSIS_DIR}/vesk.nsh @ONLY)
# CPack looks for each of its templates here first: the edited template
# above, and vesk's own options page.
list(APPEND CMAKE_MODULE_PATH ${VESK_NSIS_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/nsis)
