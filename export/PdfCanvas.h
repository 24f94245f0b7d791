#pragma once
// A one-page PDF drawn through Canvas: its images in the colour space of one
// ICC profile, its text in the reader's own Helvetica and, for letters
// Helvetica lacks, in an embedded font.

#include <string>

#include "export/Canvas.h"
#include "export/PdfText.h"
#include "export/PdfWriter.h"

struct DocumentInfo {
    std::string title, subject, creator;
};

class PdfCanvas : public Canvas {
public:
    PdfCanvas(double width, double height, std::string icc);

    void Line(double x0, double y0, double x1, double y1) override;
    void Rectangle(double x, double y, double width, double height) override;
    void Text(std::string_view text, double size, double x, double y, bool upwards) override;
    void Image(const Samples& samples, double x, double y, double width, double height) override;

    // The file, with its document information (no date: the same drawing
    // gives the same bytes).
    std::string Finish(const DocumentInfo& info);

private:
    void StrokeChanged(StrokeChange change) override;

    PdfWriter m_pdf;
    double m_width, m_height;
    int m_catalog, m_pages, m_page, m_font, m_profile, m_content, m_toUnicode;
    std::string m_icc, m_text, m_images;  // m_images: the page's XObject entries
    PdfLetters m_letters;
    int m_imageCount = 0;
};

// A number as the PDF's operators take it: at most 2 decimals, no trailing zeros.
std::string PdfNumber(double v);
