#include "export/PdfCanvas.h"

#include <cstdio>

#include "export/PdfText.h"
#include "text/NumberText.h"

std::string PdfNumber(double v)
{
    std::string s = FixedText(v, 2);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

PdfCanvas::PdfCanvas(double width, double height, std::string icc)
    : m_width(width), m_height(height), m_icc(std::move(icc))
{
    m_catalog = m_pdf.Reserve();
    m_pages = m_pdf.Reserve();
    m_page = m_pdf.Reserve();
    m_font = m_pdf.Reserve();
    m_profile = m_pdf.Reserve();
    m_content = m_pdf.Reserve();
    m_toUnicode = m_pdf.Reserve();
}

// A scope is the graphics state saved (q) and restored (Q).
void PdfCanvas::StrokeChanged(StrokeChange change)
{
    if (change == StrokeChange::Closed) {
        m_text += "Q\n";
        return;
    }
    const Stroke& s = CurrentStroke();
    m_text += std::string(change == StrokeChange::Opened ? "q " : "") + "0 0 0 RG " + PdfNumber(s.width) + " w";
    if (s.on > 0) m_text += " [" + PdfNumber(s.on) + " " + PdfNumber(s.off) + "] 0 d";
    m_text += "\n";
}

void PdfCanvas::Line(double x0, double y0, double x1, double y1)
{
    m_text += PdfNumber(x0) + " " + PdfNumber(y0) + " m " + PdfNumber(x1) + " " + PdfNumber(y1) + " l S\n";
}

void PdfCanvas::Rectangle(double x, double y, double width, double height)
{
    m_text += PdfNumber(x) + " " + PdfNumber(y) + " " + PdfNumber(width) + " " + PdfNumber(height) + " re S\n";
}

void PdfCanvas::Text(std::string_view text, double size, double x, double y, bool upwards)
{
    const std::vector<PdfRun> runs = PdfRuns(text, m_letters);
    const std::string font = " " + PdfNumber(size) + " Tf ";
    m_text += "BT /F" + std::to_string(runs[0].font) + font + (upwards ? "0 1 -1 0 " : "1 0 0 1 ") + PdfNumber(x) +
              " " + PdfNumber(y) + " Tm " + runs[0].operand + " Tj";
    for (std::size_t i = 1; i < runs.size(); ++i)
        m_text += " /F" + std::to_string(runs[i].font) + font + runs[i].operand + " Tj";
    m_text += " ET\n";
}

void PdfCanvas::Image(const Samples& samples, double x, double y, double width, double height)
{
    const int object = m_pdf.Reserve();
    const std::string name = "Im" + std::to_string(++m_imageCount);
    m_pdf.Stream(object,
                 "/Type /XObject /Subtype /Image /Width " + std::to_string(samples.width) + " /Height " +
                     std::to_string(samples.height) + " /BitsPerComponent 8 /Interpolate false /ColorSpace [/ICCBased " +
                     std::to_string(m_profile) + " 0 R]",
                 std::string(samples.rgb.begin(), samples.rgb.end()));
    m_images += " /" + name + " " + std::to_string(object) + " 0 R";
    m_text += "q " + PdfNumber(width) + " 0 0 " + PdfNumber(height) + " " + PdfNumber(x) + " " + PdfNumber(y) +
              " cm /" + name + " Do Q\n";
}

std::string PdfCanvas::Finish(const DocumentInfo& info)
{
    m_pdf.Object(m_catalog, "<< /Type /Catalog /Pages " + std::to_string(m_pages) + " 0 R >>");
    m_pdf.Object(m_pages, "<< /Type /Pages /Kids [" + std::to_string(m_page) + " 0 R] /Count 1 >>");
    // The embedded font only where Helvetica lacks letters: other documents keep their bytes.
    std::string fonts = "/F1 " + std::to_string(m_font) + " 0 R";
    if (!m_letters.embedded.empty()) {
        const int font = m_pdf.Reserve(), next = m_pdf.Reserve();
        for (int more = 0; more < 3; ++more) m_pdf.Reserve();
        for (const PdfObject& o : PdfEmbeddedFont(font, next, m_letters.embedded)) {
            if (o.stream.empty())
                m_pdf.Object(o.number, o.dictionary);
            else
                m_pdf.Stream(o.number, o.dictionary, o.stream);
        }
        fonts += " /F2 " + std::to_string(font) + " 0 R";
    }
    m_pdf.Object(m_page, "<< /Type /Page /Parent " + std::to_string(m_pages) + " 0 R /MediaBox [0 0 " +
                             PdfNumber(m_width) + " " + PdfNumber(m_height) + "] /Resources << /Font << " + fonts +
                             " >> /XObject <<" + m_images + " >> >> /Contents " + std::to_string(m_content) + " 0 R >>");
    m_pdf.Object(m_font, std::string("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding ") +
                             PdfTextEncoding + " /ToUnicode " + std::to_string(m_toUnicode) + " 0 R >>");
    m_pdf.Stream(m_toUnicode, "", PdfTextToUnicode(m_letters.winAnsi));
    m_pdf.Stream(m_profile, "/N 3 /Alternate /DeviceRGB", m_icc);
    m_pdf.Stream(m_content, "", m_text);
    const int infoObject = m_pdf.Reserve();
    m_pdf.Object(infoObject, "<< /Title " + PdfUnicodeString(info.title) + " /Subject " +
                                 PdfUnicodeString(info.subject) + " /Creator " + PdfUnicodeString(info.creator) + " >>");
    return m_pdf.Finish(m_catalog, infoObject);
}
