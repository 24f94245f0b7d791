#include "export/Canvas.h"

#include "export/PdfText.h"

double Canvas::TextWidth(std::string_view text, double size) { return ::TextWidth(text, size); }

TextMeasure Canvas::Measure()
{
    return [this](std::string_view text, double size) { return TextWidth(text, size); };
}

void Canvas::Centred(std::string_view text, double size, double x, double y)
{
    Text(text, size, x - TextWidth(text, size) / 2, y);
}
