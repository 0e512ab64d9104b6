#include "FmRecyclerViewBase.h"

#include <QWidget>

#include "FmRecyclerMultiColumnListView.h"

void FmRecyclerMultiColumnListViewAdapter::createRowCells(int row, QList<QWidget *> *cells, QWidget *container)
{
    for (int column = 0; column < columnCount(); ++column)
        cells->append(createCell(row, column, container));
}

int FmRecyclerMultiColumnListViewAdapter::bottomPadding() { return 40; }

void FmRecyclerMultiColumnListViewAdapter::bindRowCells(int row, QList<QWidget *> *cells, int columnCount)
{
    while (cells->size() > columnCount)
        cells->takeLast()->deleteLater();
    for (int column = 0; column < columnCount; ++column) {
        if (column < cells->size())
            bindCell((*cells)[column], row, column);
        else
            // Only when the column count grew after the row was built; the
            // row container is not among the arguments, so the view is the parent.
            cells->append(createCell(row, column, view));
    }
}

int FmRecyclerMultiColumnListViewAdapter::spacingHint() { return 6; }

QMargins FmRecyclerMultiColumnListViewAdapter::cellMargins() { return QMargins(12, 4, 12, 4); }

QMargins FmRecyclerMultiColumnListViewAdapter::headerTextMargins() { return QMargins(24, 0, 0, 0); }

QMargins FmRecyclerMultiColumnListViewAdapter::borderMargins() { return QMargins(1, 1, 1, 1); }

void FmRecyclerMultiColumnListViewAdapter::sortByColumn(int, int) {}

void FmRecyclerMultiColumnListViewAdapter::onLayoutEnd() {}
