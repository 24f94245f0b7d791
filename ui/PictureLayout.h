#pragma once
// A window's picture and the read-out beneath it, filling what the choices
// on the left leave, with the template's margins round them. The read-out
// is the template's height, or what its text needs wrapped at its width;
// it keeps what it grew to while the window keeps its size, so that the
// picture does not move under the pointer from one reading to the next.

#include <optional>

#include "platform/window/CWnd.h"

struct PictureMargins {
    int right, gap, readout, bottom;  // pixels
};

class PictureLayout {
public:
    // The picture keeps smallest pixels each way.
    explicit PictureLayout(int smallest) : m_smallest(smallest) {}

    // Takes the margins as the template sets the controls frameId and
    // readoutId in window. The frame's margin at the top stands for those at
    // the right and the bottom: the system may have made the window smaller
    // than its template already.
    void Start(CWnd& window, int frameId, int readoutId);
    const PictureMargins& Margins() const { return *m_margins; }
    // Lays the controls out for a client area of cx x cy, the read-out
    // measured anew.
    void Resized(int cx, int cy);
    // After the read-out's text changed: true when it needed more room, and
    // the picture was laid out smaller to give it.
    bool ReadoutChanged();

private:
    int ReadoutWidth(CWnd& frame, int cx) const;
    void Place(CWnd& frame, CWnd& readout, int cx, int cy);

    int m_smallest;
    // The controls are asked of the window each time: a window made again has new ones.
    CWnd* m_window = nullptr;
    int m_frameId = 0, m_readoutId = 0;
    std::optional<PictureMargins> m_margins;
    int m_cx = 0, m_cy = 0;   // the client area last laid out
    int m_readoutHeight = 0;  // what the text has needed at this size
};
