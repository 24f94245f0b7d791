#pragma once
// A group box as dialog templates mean it: a frame over the whole control
// with its title standing on the top line. It holds no controls; the buttons
// it frames are its siblings.

#include <QWidget>

class GroupBoxWidget : public QWidget {
public:
    GroupBoxWidget(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};
