#pragma once
// 8-bit RGB samples saved as a JPEG file's bytes, by stb_image_write (its
// functions kept to the file that includes this), as a camera app saves a
// photo: quality below 90 halves the chroma each way.

#include <cstdint>
#include <string>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

inline std::string JpegFile(int width, int height, const std::uint8_t* rgb, int quality)
{
    std::string file;
    stbi_write_jpg_to_func([](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
                           &file, width, height, 3, rgb, quality);
    return file;
}
