#pragma once
// Opens an export file with libtiff, recording every warning and error the
// reader reports, so a test can require a clean read.

#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

class TiffReadBack {
public:
    explicit TiffReadBack(const std::string& path)
    {
        Complaints().clear();
        TIFFSetWarningHandler(&Record);
        TIFFSetErrorHandler(&Record);
        // "c": no strip chopping, so the reader reports the strips as stored.
        tif_ = TIFFOpen(path.c_str(), "rc");
    }
    ~TiffReadBack()
    {
        if (tif_) TIFFClose(tif_);
    }
    TiffReadBack(const TiffReadBack&) = delete;
    TiffReadBack& operator=(const TiffReadBack&) = delete;

    TIFF* get() const { return tif_; }
    static std::vector<std::string>& Complaints()
    {
        static std::vector<std::string> complaints;
        return complaints;
    }

private:
    static void Record(const char* module, const char* fmt, va_list ap)
    {
        char text[512];
        std::vsnprintf(text, sizeof text, fmt, ap);
        Complaints().push_back(std::string(module ? module : "") + ": " + text);
    }
    TIFF* tif_ = nullptr;
};
