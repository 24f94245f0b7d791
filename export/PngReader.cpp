#include "export/PngReader.h"

#include <cstring>
#include <string>

#include <zlib.h>

#include "export/BigEndian.h"

namespace {

int Paeth(int a, int b, int c)
{
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// An iCCP chunk's profile: a name, a zero, the method 0 and zlib's stream.
std::string InflatedProfile(std::string_view body)
{
    const std::size_t name = body.find('\0');
    if (name == std::string_view::npos || name + 2 > body.size() || body[name + 1] != 0)
        throw PictureError("the PNG image's colour profile is damaged");
    const std::string_view stream = body.substr(name + 2);
    // A profile's size is in its first bytes, unknown until inflated: room
    // grows until it is enough, up to what a profile may hold.
    for (uLongf room = 1 << 16; room <= (1u << 24); room *= 4) {
        std::string profile(room, '\0');
        uLongf size = room;
        const int result = uncompress(reinterpret_cast<Bytef*>(profile.data()), &size,
                                      reinterpret_cast<const Bytef*>(stream.data()), static_cast<uLong>(stream.size()));
        if (result == Z_OK) return profile.substr(0, size);
        if (result != Z_BUF_ERROR) break;
    }
    throw PictureError("the PNG image's colour profile is damaged");
}

}  // namespace

Picture ReadPng(std::string_view bytes)
{
    static constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 8 || std::memcmp(data, Signature, 8) != 0) throw PictureError("it is not a PNG image");
    Picture picture;
    int colourType = -1, channels = 0;
    std::vector<unsigned char> palette, compressed;
    bool ended = false;
    for (std::size_t at = 8; at + 12 <= bytes.size() && !ended;) {
        const std::uint32_t length = Big32(bytes, at);
        if (length > bytes.size() - at - 12) break;
        const std::string_view type(bytes.data() + at + 4, 4);
        const unsigned char* body = data + at + 8;
        if (type == "IHDR" && length >= 13) {
            const std::uint32_t w = Big32(bytes, at + 8), h = Big32(bytes, at + 12);
            if (w == 0 || h == 0) throw PictureError("the PNG image has no pixels");
            if (static_cast<long long>(w) * h > LargestPicture)
                throw PictureError("the PNG image of " + std::to_string(w) + " x " + std::to_string(h) +
                                   " pixels is larger than the 100 million pixels vesk reads");
            if (body[8] != 8 || body[12] != 0)
                throw PictureError("the PNG image is of 16 or fewer than 8 bits a sample, or interlaced: vesk reads 8-bit, "
                                   "non-interlaced PNG");
            colourType = body[9];
            channels = colourType == 0 ? 1 : colourType == 2 ? 3 : colourType == 3 ? 1 : colourType == 4 ? 2
                       : colourType == 6                    ? 4
                                                            : 0;
            if (!channels) throw PictureError("the PNG image has an unknown colour type");
            picture.width = static_cast<int>(w);
            picture.height = static_cast<int>(h);
        } else if (type == "PLTE") {
            palette.assign(body, body + length);
        } else if (type == "iCCP") {
            picture.profile = InflatedProfile(std::string_view(bytes.data() + at + 8, length));
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), body, body + length);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    if (colourType < 0 || !ended || compressed.empty()) throw PictureError("the PNG image is cut short");
    const std::size_t stride = static_cast<std::size_t>(picture.width) * channels;
    std::vector<unsigned char> raw((stride + 1) * picture.height);
    uLongf size = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
        size != raw.size())
        throw PictureError("the PNG image's data is damaged or cut short");
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    std::vector<unsigned char> previous(stride, 0), row(stride);
    for (int y = 0; y < picture.height; ++y) {
        const unsigned char* line = raw.data() + y * (stride + 1);
        const int filter = line[0];
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= static_cast<std::size_t>(channels) ? row[i - channels] : 0, b = previous[i];
            const int c = i >= static_cast<std::size_t>(channels) ? previous[i - channels] : 0;
            const int predicted = filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : filter == 4 ? Paeth(a, b, c) : 0;
            if (filter > 4) throw PictureError("the PNG image's data is damaged");
            row[i] = static_cast<unsigned char>(line[1 + i] + predicted);
        }
        for (int x = 0; x < picture.width; ++x) {
            unsigned char* out = picture.rgb.data() + 3 * (static_cast<std::size_t>(y) * picture.width + x);
            const unsigned char* in = row.data() + static_cast<std::size_t>(x) * channels;
            if (colourType == 3) {
                if (3u * in[0] + 2 >= palette.size()) throw PictureError("the PNG image's palette is too short");
                std::memcpy(out, palette.data() + 3 * in[0], 3);
            } else if (channels <= 2) {
                out[0] = out[1] = out[2] = in[0];
            } else {
                std::memcpy(out, in, 3);
            }
        }
        previous.swap(row);
    }
    return picture;
}
