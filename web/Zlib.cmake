# zlib for the browser's build, from Debian's source of the version the
# programs link (scripts/zlib-source fetches it), so that compressed files
# come out byte for byte the same.
enable_language(C)
set(VESK_ZLIB_SOURCE "" CACHE PATH "Debian's zlib source (scripts/zlib-source)")
if(NOT EXISTS ${VESK_ZLIB_SOURCE}/deflate.c)
    message(FATAL_ERROR "zlib's source is missing: run scripts/zlib-source DIR and give -DVESK_ZLIB_SOURCE=DIR")
endif()
add_library(vesk-zlib STATIC
    ${VESK_ZLIB_SOURCE}/adler32.c
    ${VESK_ZLIB_SOURCE}/compress.c
    ${VESK_ZLIB_SOURCE}/crc32.c
    ${VESK_ZLIB_SOURCE}/deflate.c
    ${VESK_ZLIB_SOURCE}/inffast.c
    ${VESK_ZLIB_SOURCE}/inflate.c
    ${VESK_ZLIB_SOURCE}/inftrees.c
    ${VESK_ZLIB_SOURCE}/trees.c
    ${VESK_ZLIB_SOURCE}/zutil.c
)
target_include_directories(vesk-zlib PUBLIC ${VESK_ZLIB_SOURCE})
# Debian's source as it is: its warnings are not ours to mend.
target_compile_options(vesk-zlib PRIVATE -w)
add_library(ZLIB::ZLIB ALIAS vesk-zlib)
