# A cross build has its generators made natively, as a project of their own,
# and runs them on the build machine (under Wine their output would have
# Windows line ends).
include(ExternalProject)
set(HOST_TOOLS_DIR ${CMAKE_CURRENT_BINARY_DIR}/host-tools)
ExternalProject_Add(host-tools
    SOURCE_DIR ${VESK_SOURCE_DIR}/cmake/host-tools
    BINARY_DIR ${HOST_TOOLS_DIR}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${HOST_TOOLS_DIR}/make-color-tables ${HOST_TOOLS_DIR}/make-help
                     ${HOST_TOOLS_DIR}/make-windows-resources
)
foreach(tool make-color-tables make-help make-windows-resources)
    add_executable(${tool} IMPORTED)
    set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${HOST_TOOLS_DIR}/${tool})
    add_dependencies(${tool} host-tools)
endforeach()
