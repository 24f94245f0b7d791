#include "export/SvgCanvas.h"

#include "export/PdfCanvas.h"
#include "export/PngImage.h"
#include "text/InputText.h"

namespace {

std::string Base64(std::string_view bytes)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
        out += letters[n >> 18 & 63];
        out += letters[n >> 12 & 63];
        out += i + 1 < bytes.size() ? letters[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? letters[n & 63] : '=';
    }
    return out;
}


}  // namespace

SvgCanvas::SvgCanvas(double width, double height, std::string icc, std::string profileName)
    : m_width(width), m_height(height), m_icc(std::move(icc)), m_profileName(std::move(profileName))
{
}

std::string SvgCanvas::StrokeAttributes() const
{
    const Stroke& s = CurrentStroke();
    std::string a = " stroke=\"#000\" stroke-width=\"" + PdfNumber(s.width) + "\"";
    if (s.on > 0) a += " stroke-dasharray=\"" + PdfNumber(s.on) + " " + PdfNumber(s.off) + "\"";
    return a;
}

void SvgCanvas::Line(double x0, double y0, double x1, double y1)
{
    m_body += "<line x1=\"" + PdfNumber(x0) + "\" y1=\"" + PdfNumber(Flip(y0)) + "\" x2=\"" + PdfNumber(x1) +
              "\" y2=\"" + PdfNumber(Flip(y1)) + "\"" + StrokeAttributes() + "/>\n";
}

void SvgCanvas::Rectangle(double x, double y, double width, double height)
{
    m_body += "<rect x=\"" + PdfNumber(x) + "\" y=\"" + PdfNumber(Flip(y + height)) + "\" width=\"" +
              PdfNumber(width) + "\" height=\"" + PdfNumber(height) + "\" fill=\"none\"" + StrokeAttributes() + "/>\n";
}

void SvgCanvas::Text(std::string_view text, double size, double x, double y, bool upwards)
{
    const std::string px = PdfNumber(x), py = PdfNumber(Flip(y));
    m_body.append("<text x=\"").append(px).append("\" y=\"").append(py);
    m_body.append("\" font-size=\"").append(PdfNumber(size)).append("\"");
    // The page is laid out with Helvetica's widths; a reader that sets the
    // text in another font fits it to the same width, so nothing collides.
    m_body.append(" textLength=\"").append(PdfNumber(TextWidth(text, size))).append("\" lengthAdjust=\"spacingAndGlyphs\"");
    if (upwards) m_body.append(" transform=\"rotate(-90 ").append(px).append(" ").append(py).append(")\"");
    m_body.append(">").append(MarkupEscaped(text)).append("</text>\n");
}

void SvgCanvas::Image(const Samples& samples, double x, double y, double width, double height)
{
    const std::string png = PngFile(samples.width, samples.height, samples.rgb.data(), m_profileName, m_icc);
    m_body += "<image x=\"" + PdfNumber(x) + "\" y=\"" + PdfNumber(Flip(y + height)) + "\" width=\"" +
              PdfNumber(width) + "\" height=\"" + PdfNumber(height) +
              "\" preserveAspectRatio=\"none\" style=\"image-rendering:pixelated\" xlink:href=\"data:image/png;base64," +
              Base64(png) + "\"/>\n";
}

std::string SvgCanvas::Finish(const std::string& title) const
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" "
           "width=\"" + PdfNumber(m_width) + "pt\" height=\"" + PdfNumber(m_height) + "pt\" viewBox=\"0 0 " +
           PdfNumber(m_width) + " " + PdfNumber(m_height) + "\">\n<title>" + MarkupEscaped(title) +
           "</title>\n<g font-family=\"Helvetica, Arial, sans-serif\" fill=\"#000\">\n" + m_body + "</g>\n</svg>\n";
}
