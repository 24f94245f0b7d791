// Writes a Windows program's resources from the same data as res/: the
// application icon as an .ico file (its 32- and 16-pixel pictures in 16
// colours), an application manifest, and a resource script that embeds
// them and the version resource.
// Usage: make-windows-resources OUTPUT_DIR PROGRAM_NAME
//          writes OUTPUT_DIR/PROGRAM_NAME.ico, .manifest and .rc
//        make-windows-resources --installer-header FILE
//          writes the installer's header picture: the icon on white, as a BMP

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "res/Resources.h"
#include "res/resource.h"

namespace {

void Put16(std::string& out, unsigned v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8 & 0xFF);
}

void Put32(std::string& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

int PaletteIndex(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// One picture as an icon image: a 4-bit DIB (height doubled for the mask),
// its palette, the colour rows bottom up, then an all-opaque mask.
std::string IconImageBytes(const IconImage& picture)
{
    const int size = picture.size;
    const int colourRow = (size * 4 + 31) / 32 * 4, maskRow = (size + 31) / 32 * 4;
    std::string out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(2 * size));
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>((colourRow + maskRow) * size));
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    for (COLORREF c : IconPalette) {
        out += static_cast<char>(GetBValue(c));
        out += static_cast<char>(GetGValue(c));
        out += static_cast<char>(GetRValue(c));
        out += '\0';
    }
    for (int y = size - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(colourRow), '\0');
        for (int x = 0; x < size; ++x)
            row[x / 2] = static_cast<char>(row[x / 2] | PaletteIndex(picture.rows[y][x]) << (x % 2 ? 0 : 4));
        out += row;
    }
    out += std::string(static_cast<std::size_t>(maskRow * size), '\0');
    return out;
}

// The installer's header picture, 150 x 57 pixels as its pages want it: the
// icon's largest picture centred on the header's white, 24 bits a pixel.
std::string HeaderBitmap(const IconImage& icon)
{
    constexpr int width = 150, height = 57, row = (width * 3 + 3) / 4 * 4;
    const int left = (width - icon.size) / 2, top = (height - icon.size) / 2;
    std::string pixels;
    for (int y = height - 1; y >= 0; --y) {
        std::string line(static_cast<std::size_t>(row), '\0');
        for (int x = 0; x < width; ++x) {
            const bool inIcon = x >= left && x < left + icon.size && y >= top && y < top + icon.size;
            const COLORREF c = inIcon ? IconPalette[PaletteIndex(icon.rows[y - top][x - left])] : 0xFFFFFF;
            line[3 * x] = static_cast<char>(GetBValue(c));
            line[3 * x + 1] = static_cast<char>(GetGValue(c));
            line[3 * x + 2] = static_cast<char>(GetRValue(c));
        }
        pixels += line;
    }
    std::string out = "BM";
    Put32(out, static_cast<std::uint32_t>(54 + pixels.size()));
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(pixels.size()));
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    return out + pixels;
}

std::string IconFile(const std::vector<const IconImage*>& pictures)
{
    std::string header, images;
    Put16(header, 0);
    Put16(header, 1);
    Put16(header, static_cast<unsigned>(pictures.size()));
    std::size_t offset = 6 + 16 * pictures.size();
    for (const IconImage* picture : pictures) {
        const std::string bytes = IconImageBytes(*picture);
        header += static_cast<char>(picture->size);
        header += static_cast<char>(picture->size);
        header += static_cast<char>(16);
        header += '\0';
        Put16(header, 1);
        Put16(header, 4);
        Put32(header, static_cast<std::uint32_t>(bytes.size()));
        Put32(header, static_cast<std::uint32_t>(offset));
        offset += bytes.size();
        images += bytes;
    }
    return header + images;
}

// Common controls 6 (the system's visual styles), DPI awareness (the
// dialog scales with its font; the chart keeps whole pixels), long paths.
std::string Manifest(const std::string& program)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\n"
           "  <assemblyIdentity type=\"win32\" name=\"org.vesk." + program + "\" version=\"" +
           std::to_string(Version.fileVersion[0]) + "." + std::to_string(Version.fileVersion[1]) + "." +
           std::to_string(Version.fileVersion[2]) + "." + std::to_string(Version.fileVersion[3]) +
           "\" processorArchitecture=\"amd64\"/>\n"
           "  <dependency><dependentAssembly><assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\""
           " version=\"6.0.0.0\" processorArchitecture=\"amd64\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>"
           "</dependentAssembly></dependency>\n"
           "  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\"><windowsSettings>\n"
           "    <dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>\n"
           "    <dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>\n"
           "    <longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true</longPathAware>\n"
           "  </windowsSettings></application>\n"
           "</assembly>\n";
}

// A string for the resource compiler.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string Script(const std::string& folder, const std::string& program)
{
    const VersionInfo& v = Version;
    const auto numbers = [](const unsigned (&n)[4]) {
        return std::to_string(n[0]) + "," + std::to_string(n[1]) + "," + std::to_string(n[2]) + "," +
               std::to_string(n[3]);
    };
    std::string rc = "// Made by make-windows-resources from res/; do not edit.\n#pragma code_page(65001)\n";
    rc += std::to_string(IDR_MAINFRAME) + " ICON " + Quoted(folder + "/" + program + ".ico") + "\n";
    rc += "1 24 " + Quoted(folder + "/" + program + ".manifest") + "\n\n";
    rc += "1 VERSIONINFO\nFILEVERSION " + numbers(v.fileVersion) + "\nPRODUCTVERSION " + numbers(v.productVersion) +
          "\nFILEOS 0x40004\nFILETYPE 0x1\nBEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK \"040904b0\"\n"
          "    BEGIN\n";
    const std::pair<const char*, std::string> values[] = {
        {"Comments", v.comments},
        {"CompanyName", v.companyName},
        {"FileDescription", v.fileDescription},
        {"FileVersion", v.fileVersionText},
        {"InternalName", program},
        {"LegalCopyright", v.legalCopyright},
        {"OriginalFilename", program + ".exe"},
        {"ProductName", v.productName},
        {"ProductVersion", v.productVersionText},
    };
    for (const auto& [key, value] : values)
        rc += std::string("      VALUE \"") + key + "\", " + Quoted(value) + "\n";
    rc += "    END\n  END\n  BLOCK \"VarFileInfo\"\n  BEGIN\n    VALUE \"Translation\", 0x409, 1200\n  END\nEND\n";
    return rc;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool header = argc == 3 && std::string(argv[1]) == "--installer-header";
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-windows-resources OUTPUT_DIR PROGRAM_NAME\n"
                             "       make-windows-resources --installer-header FILE\n");
        return 2;
    }
    std::vector<const IconImage*> pictures;
    for (const IconResource& icon : IconTable)
        if (icon.id == IDR_MAINFRAME)
            for (const IconImage& image : icon.images) pictures.push_back(&image);
    if (pictures.empty()) {
        std::fprintf(stderr, "make-windows-resources: the application icon has no picture\n");
        return 1;
    }
    if (header) {
        const IconImage* largest = pictures.front();
        for (const IconImage* picture : pictures)
            if (picture->size > largest->size) largest = picture;
        std::ofstream(argv[2], std::ios::binary) << HeaderBitmap(*largest);
        return 0;
    }
    const std::string folder = argv[1], program = argv[2];
    std::ofstream(folder + "/" + program + ".ico", std::ios::binary) << IconFile(pictures);
    std::ofstream(folder + "/" + program + ".manifest", std::ios::binary) << Manifest(program);
    std::ofstream(folder + "/" + program + ".rc", std::ios::binary) << Script(folder, program);
    return 0;
}
