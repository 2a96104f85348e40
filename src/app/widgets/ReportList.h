#pragma once

#include <QTableView>

// A list in report view: one row per item, columns of text, grid lines,
// whole-row selection of one row, no in-place editing, no border, header
// hidden at creation and not clickable.
class ReportList : public QTableView {
    Q_OBJECT
public:
    explicit ReportList(QWidget *parent = nullptr);
    bool headerShown() const;
    void setHeaderShown(bool shown);

    // Brings a row into view by scrolling up or down only: a click on a
    // wide cell never scrolls the list sideways, so the first columns stay
    // in view. Only the scroll bar scrolls sideways.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
};
