/*
 * Sets up a table view once, in its constructor, as a plain report list: rows of fixed height, one
 * whole row selected at a time, no editing or sorting, and both headers hidden. The column header
 * can be shown later through setHeaderShown, and scrollTo keeps the sideways scroll where it was.
 */
#include "ReportList.h"

#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>

namespace {

// Each row is this many pixels tall, and rows cannot be resized because the row header uses Fixed
// mode.
constexpr int RowHeight = 17;

} // namespace

ReportList::ReportList(QWidget *parent) : QTableView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setCornerButtonEnabled(false);
    // A right click emits customContextMenuRequested for the owner to answer; no menu is built
    // here.
    setContextMenuPolicy(Qt::CustomContextMenu);
    setSortingEnabled(false);
    // One Tab stop: Tab leaves the list, the arrows move inside it.
    setTabKeyNavigation(false);

    QHeaderView *rows = verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(RowHeight);
    rows->setDefaultSectionSize(RowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView *columns = horizontalHeader();
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    columns->setSortIndicatorShown(false);
    columns->setStretchLastSection(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A width of zero lets a column be shrunk out of sight.
    columns->setMinimumSectionSize(0);
    columns->hide();

    // The selection stays visible while the list does not have the focus.
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);
}

bool ReportList::headerShown() const
{
    return !horizontalHeader()->isHidden();
}

void ReportList::setHeaderShown(bool shown)
{
    horizontalHeader()->setVisible(shown);
}

void ReportList::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // Qt's own scroll may move both ways, so the horizontal value is saved before it and put back
    // after it, leaving only the vertical position changed.
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(sideways);
}
