# The programs that make sources at build time.
add_executable(make-color-tables ${VESK_SOURCE_DIR}/tools/MakeColorTables.cpp ${VESK_SOURCE_DIR}/colour/TableCoding.cpp)
target_link_libraries(make-color-tables PRIVATE vesk-optics)
add_executable(make-help ${VESK_SOURCE_DIR}/tools/MakeHelp.cpp)
