#include "export/Canvas.h"

#include "export/PdfText.h"

void Canvas::Pen(double width, double dashOn, double dashOff)
{
    m_stroke = {width, dashOn, dashOff};
    StrokeChanged(StrokeChange::Set);
}

Canvas::PenScope::PenScope(Canvas& canvas, double width, double dashOn, double dashOff) : m_canvas(canvas)
{
    canvas.m_saved.push_back(canvas.m_stroke);
    canvas.m_stroke = {width, dashOn, dashOff};
    canvas.StrokeChanged(StrokeChange::Opened);
}

Canvas::PenScope::~PenScope()
{
    m_canvas.m_stroke = m_canvas.m_saved.back();
    m_canvas.m_saved.pop_back();
    m_canvas.StrokeChanged(StrokeChange::Closed);
}

double Canvas::TextWidth(std::string_view text, double size) { return ::TextWidth(text, size); }

TextMeasure Canvas::Measure()
{
    return [this](std::string_view text, double size) { return TextWidth(text, size); };
}

void Canvas::Centred(std::string_view text, double size, double x, double y)
{
    Text(text, size, x - TextWidth(text, size) / 2, y);
}
