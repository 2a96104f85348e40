#pragma once

#include <QLabel>

// A label that is a switch: its text is black while on and grey while off.
// A left click, Space or Enter asks for the switch (clicked()); whoever owns
// the state answers with setChecked(). It takes the keyboard by Tab and
// shows a dotted outline while it has it; otherwise it looks as a label.
class ToggleLabel : public QLabel {
    Q_OBJECT
public:
    explicit ToggleLabel(const QString &text, QWidget *parent = nullptr);

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    // What a click does, for the keyboard and a screen reader's action.
    void click();

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_checked = true;
};
