# The Windows programs, cross-compiled with mingw-w64 and statically linked,
# their tests under Wine, and their packages.
enable_language(RC)

# Each program embeds the application icon and the version resource, made
# from the data in res/.
function(add_windows_resources target)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/resources)
    add_custom_command(
        OUTPUT ${dir}/${target}.rc ${dir}/${target}.ico
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND make-windows-resources ${dir} ${target}
        DEPENDS make-windows-resources
        COMMENT "Writing the resources of ${target}.exe"
        VERBATIM
    )
    target_sources(${target} PRIVATE ${dir}/${target}.rc)
endfunction()
add_windows_resources(vesk-export)

install(TARGETS vesk-export RUNTIME DESTINATION .)

enable_testing()
add_subdirectory(tests/win32)
