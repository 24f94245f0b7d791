// What Explorer, the taskbar and file properties show of the Windows
// programs: the version resource, the application icon and the manifest,
// read back from the .exe files with Windows' own functions and compared
// with the data in res/.

#include <gtest/gtest.h>

#include "ReadResources.h"
#include "res/Resources.h"
#include "res/resource.h"

namespace {

struct Program {
    std::wstring path;
    std::string file;
};
const Program Programs[] = {{L"" VESK_EXPORT_EXE, "vesk-export.exe"}, {L"" VESK_EXE, "vesk.exe"}};

void ExpectVersionData(const Program& program)
{
    std::vector<unsigned> expected(std::begin(Version.fileVersion), std::end(Version.fileVersion));
    expected.insert(expected.end(), std::begin(Version.productVersion), std::end(Version.productVersion));
    EXPECT_EQ(expected, FixedVersion(program.path));
    const std::pair<const wchar_t*, std::string> texts[] = {
        {L"ProductVersion", Version.productVersionText}, {L"FileVersion", Version.fileVersionText},
        {L"FileDescription", Version.fileDescription},   {L"CompanyName", Version.companyName},
        {L"LegalCopyright", Version.legalCopyright},     {L"ProductName", Version.productName},
        {L"OriginalFilename", program.file},
    };
    for (const auto& [key, text] : texts) EXPECT_EQ(text, VersionText(program.path, key));
}

void ExpectIconPictures(const Program& program)
{
    for (const IconResource& resource : IconTable) {
        if (resource.id != IDR_MAINFRAME) continue;
        for (const IconImage& picture : resource.images) {
            SCOPED_TRACE(picture.size);
            const std::vector<std::uint32_t> shown = IconPixels(program.path, IDR_MAINFRAME, picture.size);
            ASSERT_EQ(static_cast<std::size_t>(picture.size * picture.size), shown.size());
            int mismatches = 0;
            for (int y = 0; y < picture.size; ++y)
                for (int x = 0; x < picture.size; ++x) {
                    const char c = picture.rows[y][x];
                    const COLORREF colour = IconPalette[c <= '9' ? c - '0' : c - 'A' + 10];
                    const std::uint32_t expected = GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
                    mismatches += shown[static_cast<std::size_t>(y * picture.size + x)] != expected;
                }
            EXPECT_EQ(0, mismatches);
        }
    }
}

TEST(ResourcesTest, EachProgramCarriesTheVersionDataTheIconAndItsManifest)
{
    for (const Program& program : Programs) {
        SCOPED_TRACE(program.file);
        ExpectVersionData(program);
        ExpectIconPictures(program);
        const std::string manifest = Manifest(program.path);
        EXPECT_NE(std::string::npos, manifest.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""));
        EXPECT_NE(std::string::npos, manifest.find("<dpiAwareness"));
    }
}

}  // namespace
