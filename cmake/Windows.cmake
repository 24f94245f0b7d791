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

# The program: the dialog layer over the Win32 API, the painter and the dialogs.
add_library(vesk-gui STATIC
    platform/win32/CDC.cpp
    platform/win32/CDialog.cpp
    platform/win32/CFileDialog.cpp
    platform/win32/CMenu.cpp
    platform/win32/CPen.cpp
    platform/win32/CWinApp.cpp
    platform/win32/CWnd.cpp
    platform/win32/DialogTemplateBytes.cpp
    platform/win32/HelpWindow.cpp
    platform/win32/ToolTips.cpp
    chart/ChartPainter.cpp
    chart/ChartPens.cpp
    res/DialogTemplates.cpp
    ui/AboutDlg.cpp
    ui/AppState.cpp
    ui/ChartApp.cpp
    ui/ChartDlg.cpp
    ui/ChartTip.cpp
    export/SaveCommand.cpp
)
target_link_libraries(vesk-gui PUBLIC vesk-core vesk-help comctl32 comdlg32 gdi32)

add_executable(vesk WIN32 platform/AppMain.cpp ui/TheApp.cpp)
target_link_libraries(vesk PRIVATE vesk-gui)
add_windows_resources(vesk)

install(TARGETS vesk vesk-export RUNTIME DESTINATION .)

enable_testing()
add_subdirectory(tests/win32)
