#pragma once
// The Qt window of a dialog: builds the template's controls and does what
// the dialog manager does for keys, clicks, painting and closing.

#include <QDialog>
#include <vector>

class QScrollArea;

#include "platform/window/DialogNavigation.h"
#include "platform/system/DialogTemplate.h"
#include "platform/window/qt/DialogUnits.h"
#include "platform/window/qt/Drawable.h"

class CDialog;

class DialogWidget : public QDialog, public Drawable {
public:
    DialogWidget(CDialog& owner, QWidget* parent);

    // The control of each template item, in template order.
    QWidget* Control(int index) const { return m_controls[index]; }

    QImage& Backing() override;
    // A paint handler drew on the window itself (a CPaintDC).
    void MarkPaintedByHandler() { m_paintedByHandler = true; }
    void ShowSystemMenu(const QPoint& globalPos);
    void EnableToolTips(bool enable);
    bool Resizable() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Files dragged from a file manager, once the window accepts drops.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateControl(const DialogItem& item, int index);
    // Limits the window, title bar and border included, to the screen's
    // available area; the controls then scroll. A dialog that fits is left as it is.
    void FitToScreen();
    // The controls into a scrolled area that fills the window.
    void ScrollControls();
    // A window the user sizes: its content laid out again for the view.
    void ViewResized();
    // Centred over the owner, or on the screen's free area, frame included.
    QPoint CentredPosition() const;
    void Centre();
    // Once the window manager has framed the window, which Qt hears of with
    // no event of its own, the window is placed again until its frame lies
    // where centring puts it; true once it has stayed there.
    bool SettleCentred();
    void RadioClicked(int index);
    // The controls of the group that holds item index, in template order: from
    // a WS_GROUP control up to the next one.
    std::vector<int> Group(int index) const;
    // What the dialog manager's rules ask of each control, in template order.
    std::vector<ControlState> States() const;
    // Escape, Enter, Tab, F1, arrows within groups, Alt+Space, Shift+F10 and
    // the Menu key, Alt+F4.
    bool DialogKey(QKeyEvent* event, QWidget* focus);
    void EnterKey(QWidget* focus, long focusIndex, bool onControl);
    void TabKey(bool backward, long focusIndex, bool onControl);
    bool ArrowKey(bool backward, long focusIndex, bool onControl);
    void HelpKey();
    QPoint MenuPosition(QWidget* focus) const;
    // Asks the dialog for the tooltip of control index at pos and shows it.
    void ShowToolTip(int index, const QPoint& pos, const QPoint& globalPos);
    void Command(int id);
    void Notify(int id, UINT code);
    // The pointer at pos in from, told to the dialog in its own coordinates.
    void Pointer(UINT message, QWidget* from, const QPoint& pos);
    void FollowPointer();
    // A static's pointer messages go to the dialog beneath it, as on
    // Windows; true when the event was told.
    bool ForwardPointer(QObject* watched, QEvent* event);

    CDialog& m_owner;
    DialogUnits m_units;
    std::vector<QWidget*> m_controls;
    QImage m_backing;
    bool m_paintedByHandler = false;
    bool m_toolTips = false;
    QSize m_fullSize;                 // the template's size
    QScrollArea* m_scroll = nullptr;  // only while the dialog does not fit
    int m_settled = 0;                // checks in a row that found the frame centred
};
