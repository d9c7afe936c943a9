/*
 * Shows a GridContents sheet in a table view. CellGridModel owns the sheet and serves its texts,
 * fonts and colours. CellDelegate paints each cell straight from the sheet, including text that
 * spills in from cells on the left. CellGrid keeps every size in twips in the sheet and turns it
 * into pixels for the view through DisplayMetrics. The grid paints its background picture itself,
 * holds back presses near a column edge to choose between a resize drag and an ordinary click, and
 * makes keyboard moves skip cells without text. Events reach the caller only through the notify
 * callbacks, each called only when set.
 */
#include "grids/CellGrid.h"

#include <cmath>
#include <utility>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "controls/DisplayMetrics.h"
#include "controls/ProgramLook.h"

// The sheet as an item model: the view and assistive technology read the texts from it.
class CellGridModel : public QAbstractTableModel {
public:
    // The model owns the sheet. The delegate and the grid read it by reference, so it lives as
    // long as the model, which the grid parents.
    CellGridModel(int rows, int cols, const QFont& font, QObject* parent)
        : QAbstractTableModel(parent), sheet(rows, cols, font)
    {
    }

    // A flat table: only the root has rows and columns, so no cell has children.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : sheet.rows();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : sheet.cols();
    }
    // Screen readers get the same cell text the delegate paints. Roles not listed here give an
    // empty QVariant.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid()) {
            return QVariant();
        }
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return sheet.at(index.row(), index.column()).text;
        case Qt::FontRole:
            return sheet.fontOf(index.row(), index.column());
        case Qt::ForegroundRole:
            return sheet.foreColorOf(index.row(), index.column());
        default:
            return QVariant();
        }
    }
    // Cells are enabled and selectable but never editable.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    void changedAll() { emit dataChanged(index(0, 0), index(sheet.rows() - 1, sheet.cols() - 1)); }

    GridContents sheet;
};

namespace {
// Paints each cell from the sheet. A cell also paints the part of a text spilling into it from
// the left, so any part of the view repaints correctly on its own.
class CellDelegate : public QStyledItemDelegate {
public:
    // The delegate is parented to the view, which needs a non-const pointer, hence the const_cast.
    // The sheet, view and display it holds by reference must outlive its painting.
    CellDelegate(const GridContents& sheet, const CellGrid& view, const DisplayMetrics& display)
        : QStyledItemDelegate(const_cast<CellGrid*>(&view)), sheet_(sheet), view_(view),
          display_(display)
    {
    }

    // Text is clipped to this cell. A text that spills across several cells is therefore painted
    // piece by piece: each cell draws the whole text rectangle and keeps only its own slice.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override
    {
        const int row = index.row();
        const int col = index.column();
        const QRect cellRect = option.rect;
        painter->save();
        painter->setClipRect(cellRect);
        // For an empty cell the owner is the cell to its left whose text reaches here. Drawing
        // that cell's full text under this cell's clip paints just the part that falls here.
        const int owner = textOwner(row, col);
        if (owner >= 0) {
            paintText(painter, row, owner);
        }
        painter->restore();
        paintBorder(painter, cellRect, sheet_.at(row, col).border);
        if (view_.marksCurrent() && index == view_.currentIndex()) {
            paintFocus(painter, option);
        }
    }

private:
    // The cell whose text shows in (row, col): itself when it has text, else a cell to its left
    // whose text spills this far; -1 for none.
    int textOwner(int row, int col) const
    {
        const GridCell& cell = sheet_.at(row, col);
        // A cell with a picture but no text still paints as its own owner, through paintText.
        if (!cell.text.isEmpty() || !cell.picture.isNull()) {
            return col;
        }
        // Only the nearest text to the left is tested. The sheet's spillEnd decides from its width
        // in twips how far it reaches. For example, if text in column 1 has spillEnd 3, columns 2
        // and 3 paint it and column 4 gets -1.
        for (int left = col - 1; left >= 0; --left) {
            if (!sheet_.at(row, left).text.isEmpty()) {
                const double width =
                    textWidthTwips(sheet_.at(row, left).text, sheet_.fontOf(row, left));
                return sheet_.spillEnd(row, left, width) >= col ? left : -1;
            }
        }
        return -1;
    }

    // Lays the text across the rectangle from its own cell to the last cell it spills into, inset
    // by the text margin on both sides, so every cell it covers draws it at the same place.
    void paintText(QPainter* painter, int row, int col) const
    {
        const GridCell& cell = sheet_.at(row, col);
        const QFont font = sheet_.fontOf(row, col);
        const double width = textWidthTwips(cell.text, font);
        const int end = sheet_.spillEnd(row, col, width);
        QRect area = view_.visualRect(view_.model()->index(row, col));
        area.setRight(view_.visualRect(view_.model()->index(row, end)).right());
        // kTextMargin is in twips like every sheet size; it is rounded to whole pixels here.
        const int margin =
            static_cast<int>(std::lround(display_.toPixels(GridContents::kTextMargin)));
        area.adjust(margin, 0, -margin, 0);
        // A picture is scaled to fit the inset area keeping its aspect ratio, drawn at the left
        // and centred vertically; the text starts one margin to its right. For example, a 100×50
        // picture in a 60×20 area becomes 40×20.
        if (!cell.picture.isNull()) {
            const QSize size = cell.picture.size().scaled(area.size(), Qt::KeepAspectRatio);
            const QRect place(QPoint(area.left(), area.center().y() - size.height() / 2), size);
            painter->drawImage(place, cell.picture);
            area.setLeft(place.right() + margin);
        }
        painter->setFont(font);
        painter->setPen(sheet_.foreColorOf(row, col));
        painter->drawText(area, static_cast<int>(sheet_.alignmentOf(row, col)), cell.text);
    }

    // Each side is a filled band inside the cell, as many pixels thick as its value. A side of
    // zero draws nothing.
    static void paintBorder(QPainter* painter, const QRect& r, const CellBorder& border)
    {
        if (!border.any()) {
            return;
        }
        const QColor color = colorFromBgr(border.color);
        if (border.top > 0) {
            painter->fillRect(QRect(r.left(), r.top(), r.width(), border.top), color);
        }
        if (border.bottom > 0) {
            // QRect::bottom() is the last pixel row, so the +1 gives a band of exactly
            // border.bottom rows ending on it. For example, a cell from row 0 to 19 with a bottom
            // border of 2 fills rows 18 and 19.
            painter->fillRect(
                QRect(r.left(), r.bottom() - border.bottom + 1, r.width(), border.bottom), color);
        }
        if (border.left > 0) {
            painter->fillRect(QRect(r.left(), r.top(), border.left, r.height()), color);
        }
        if (border.right > 0) {
            painter->fillRect(
                QRect(r.right() - border.right + 1, r.top(), border.right, r.height()), color);
        }
    }

    // Draws the style's focus frame on the current cell. It is marked as having keyboard focus, so
    // styles that show focus only after keyboard use still draw it.
    void paintFocus(QPainter* painter, const QStyleOptionViewItem& option) const
    {
        QStyleOptionFocusRect focus;
        focus.initFrom(&view_);
        focus.rect = option.rect;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
        focus.backgroundColor = Qt::white;
        view_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, &view_);
    }

    const GridContents& sheet_;
    const CellGrid& view_;
    const DisplayMetrics& display_;
};

constexpr int kEdgeReach = 3; // pixels either side of a column edge that start a resize
} // namespace

CellGrid::CellGrid(
    int rows, int cols, const QFont& font, const DisplayMetrics& display, QWidget* parent)
    : QTableView(parent), display_(display), model_(new CellGridModel(rows, cols, font, this))
{
    setModel(model_);
    programLook::dressScrollBars(this);
    // The delegate paints from the model's sheet, so it can only be made once the model exists.
    setItemDelegate(new CellDelegate(model_->sheet, *this, display_));
    setFont(font);
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control; the arrow keys move within it.
    setTabKeyNavigation(false);
    // The current cell is not marked, except while the keyboard works in the grid.
    setSelectionMode(QAbstractItemView::NoSelection);
    // With a minimum section size of 0, a column or row can be set to zero pixels and so
    // disappear; otherwise the headers would raise small sizes to their minimum.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    // Sizes go through setColWidth and setRowHeight so that the sheet's twips and the view's
    // pixels agree from the start.
    for (int col = 0; col < cols; ++col) {
        setColWidth(col, kDefaultColWidth);
    }
    for (int row = 0; row < rows; ++row) {
        setRowHeight(row, kDefaultRowHeight);
    }
    // Clicks and double clicks reach the caller only through notify, and only while a handler is
    // set.
    connect(this, &QAbstractItemView::clicked, this, [this] {
        if (notify.click) {
            notify.click();
        }
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] {
        if (notify.doubleClick) {
            notify.doubleClick();
        }
    });
}

CellGrid::~CellGrid() = default;

int CellGrid::rows() const
{
    return model_->sheet.rows();
}

int CellGrid::cols() const
{
    return model_->sheet.cols();
}

// A column out of range reads as width 0 instead of failing.
double CellGrid::colWidth(int col) const
{
    return col >= 0 && col < cols() ? model_->sheet.colWidth(col) : 0;
}

// Negative widths count as 0. The sheet keeps the exact twips while the view gets them rounded to
// whole pixels, so colWidth returns what was set, not a value rebuilt from pixels.
void CellGrid::setColWidth(int col, double twips)
{
    if (col < 0 || col >= cols()) {
        return;
    }
    model_->sheet.setColWidth(col, std::max(twips, 0.0));
    setColumnWidth(col, static_cast<int>(std::lround(display_.toPixels(std::max(twips, 0.0)))));
}

double CellGrid::rowHeight(int row) const
{
    return row >= 0 && row < rows() ? model_->sheet.rowHeight(row) : 0;
}

// Works as setColWidth does, for a row. QTableView:: is named because this class's own
// setRowHeight, taking twips, hides the base one.
void CellGrid::setRowHeight(int row, double twips)
{
    if (row < 0 || row >= rows()) {
        return;
    }
    model_->sheet.setRowHeight(row, std::max(twips, 0.0));
    QTableView::setRowHeight(
        row, static_cast<int>(std::lround(display_.toPixels(std::max(twips, 0.0)))));
}

// With no current cell the index row is -1, so row() and col() report cell (0, 0).
int CellGrid::row() const
{
    return std::max(currentIndex().row(), 0);
}

int CellGrid::col() const
{
    return std::max(currentIndex().column(), 0);
}

// A cell outside the sheet is ignored and the current cell stays as it was.
void CellGrid::select(int row, int col)
{
    if (!model_->sheet.contains(row, col)) {
        return;
    }
    // Making a cell current never scrolls: the screens do it while building a table and while
    // following the mouse, and either would carry the table's head out of view.
    const bool autoScroll = hasAutoScroll();
    // setCurrentIndex scrolls to the new cell only while auto-scroll is on, so auto-scroll is
    // switched off around the call and its previous setting put back.
    setAutoScroll(false);
    setCurrentIndex(model_->index(row, col));
    setAutoScroll(autoScroll);
}

void CellGrid::setCell(Property kind, int row1, int col1, int row2, int col2, const QVariant& value)
{
    store(model_->sheet, kind, row1, col1, row2, col2, value);
    // Every change is followed by a repaint of the viewport rather than a model signal, because
    // the delegate paints straight from the sheet.
    refresh();
}

QVariant CellGrid::cell(Property kind, int row, int col) const
{
    return read(model_->sheet, kind, row, col);
}

// The border goes on the current cell only, and the two trailing arguments are ignored. Only the
// low 24 bits of the colour are kept.
void CellGrid::setCellBorder(BgrColor color, int left, int top, int right, int bottom, int, int)
{
    model_->sheet.at(row(), col()).border = CellBorder{color & 0xFFFFFF, left, top, right, bottom};
    refresh();
}

void CellGrid::autoSize(int col)
{
    if (col >= 0 && col < cols()) {
        // The sheet works out a width that fits the column's texts; out-of-range columns are
        // ignored.
        setColWidth(col, model_->sheet.fittingWidth(col));
    }
}

void CellGrid::setSpill(bool on)
{
    // Spill decides which empty cells show a neighbour's text, so the whole viewport is repainted.
    model_->sheet.setSpill(on);
    refresh();
}

void CellGrid::setGroupRow(int row, int level)
{
    if (row >= 0 && row < rows()) {
        // Only the sheet records the level; no repaint is requested.
        model_->sheet.setOutlineLevel(row, level);
    }
}

void CellGrid::setBackgroundPicture(const QImage& picture)
{
    model_->sheet.setBackground(picture);
    refresh();
}

void CellGrid::applySheetStyle()
{
    // Makes the grid look like a plain sheet: no grid lines, headers, frame or wrapping, and white
    // behind the cells.
    setShowGrid(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    QPalette sheetColors = palette();
    sheetColors.setColor(QPalette::Base, Qt::white);
    sheetColors.setColor(QPalette::Window, Qt::white);
    setPalette(sheetColors);
    // The viewport is painted here, white with the background picture, behind the cells.
    viewport()->setAutoFillBackground(false);
}

const GridContents& CellGrid::sheet() const
{
    return model_->sheet;
}

void CellGrid::refresh()
{
    viewport()->update();
}

// The background painter lives in its own scope so it ends before QTableView opens another on the
// same viewport. The picture is stretched over the visible area, so it stays put while the cells
// scroll.
void CellGrid::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        const QRect area = viewport()->rect();
        painter.fillRect(area, palette().color(QPalette::Base));
        const QImage& picture = model_->sheet.background();
        if (!picture.isNull()) {
            painter.drawImage(area, picture);
        }
    }
    QTableView::paintEvent(event);
}

// Returns the first column whose right edge lies within kEdgeReach pixels of x, in viewport
// coordinates. For example, a column ending at 120 answers for x from 117 to 123; -1 when no edge
// is near.
int CellGrid::edgeAt(int x) const
{
    for (int col = 0; col < cols(); ++col) {
        const int edge = columnViewportPosition(col) + columnWidth(col);
        if (std::abs(x - edge) <= kEdgeReach) {
            return col;
        }
    }
    return -1;
}

void CellGrid::mousePressEvent(QMouseEvent* event)
{
    // Any press counts as mouse use.
    keyboardInUse_ = false;
    const QPoint at = event->position().toPoint();
    const int edge = edgeAt(at.x());
    // A left press near a column edge, inside a row, is held back from the table because it may
    // start a resize. It is stored with the column's starting widths, so a drag can restore the
    // exact twips or the press can be replayed as a click.
    if (event->button() == Qt::LeftButton && rowAt(at.y()) >= 0 && edge >= 0) {
        edgePress_ = EdgePress{.col = edge,
            .at = event->position(),
            .globalAt = event->globalPosition(),
            .modifiers = event->modifiers(),
            .startTwips = colWidth(edge),
            .startPixels = columnWidth(edge)};
        return;
    }
    QTableView::mousePressEvent(event);
}

void CellGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // While an edge press is held, moves only resize the column; the table sees none of them, so
    // it starts no selection.
    if (edgePress_.col >= 0) {
        const int col = edgePress_.col;
        // Resizing starts only after the pointer has moved the system drag distance sideways, so a
        // shaky click stays a click.
        if (!edgePress_.dragging &&
            std::abs(at.x() - edgePress_.at.x()) >= QApplication::startDragDistance()) {
            edgePress_.dragging = true;
        }
        if (edgePress_.dragging) {
            // The width is the pointer's distance from the column's left edge, never negative.
            // Coming back to the starting pixel width restores the starting twips exactly, instead
            // of a value converted back from rounded pixels.
            const int pixels = std::max(at.x() - columnViewportPosition(col), 0);
            setColWidth(col,
                pixels == edgePress_.startPixels ? edgePress_.startTwips
                                                 : display_.toTwips(pixels));
        }
        return;
    }
    // The split cursor shows only where a press would start a resize: over a column edge within a
    // row.
    mouseRow_ = rowAt(at.y());
    setCursor(mouseRow_ >= 0 && edgeAt(at.x()) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    if (notify.mouseMove) {
        // The caller gets the position in twips from the sheet's top-left corner, with the scroll
        // offsets added to the viewport point.
        const QPoint corner(horizontalOffset(), verticalOffset());
        notify.mouseMove(event->buttons(), event->modifiers(),
            display_.toTwips(at.x() + corner.x()), display_.toTwips(at.y() + corner.y()));
    }
    QTableView::mouseMoveEvent(event);
}

void CellGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no held edge press goes to the table as usual.
    if (edgePress_.col < 0) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    // edgePress_ goes back to its default, ending the held press, before the click is replayed or
    // the resize reported.
    const EdgePress press = std::exchange(edgePress_, EdgePress{});
    if (!press.dragging) {
        // Only a press: the cell under it takes the click as anywhere else in it.
        QMouseEvent pressed(QEvent::MouseButtonPress, press.at, press.globalAt, Qt::LeftButton,
            Qt::LeftButton, press.modifiers);
        // Replaying the press before the real release lets the table make the cell current and
        // emit clicked, as for any other click.
        QTableView::mousePressEvent(&pressed);
        QTableView::mouseReleaseEvent(event);
        return;
    }
    // afterUserResize hears only of a real change of width, with -1 for the row; a drag that came
    // back to its start reports nothing.
    if (columnWidth(press.col) != press.startPixels && notify.afterUserResize) {
        notify.afterUserResize(-1, press.col);
    }
}

void CellGrid::leaveEvent(QEvent* event)
{
    // Leaving the grid means no row is under the mouse.
    mouseRow_ = -1;
    QTableView::leaveEvent(event);
}

void CellGrid::keyPressEvent(QKeyEvent* event)
{
    // Any key counts as keyboard use; the repaint lets the change show at once.
    keyboardInUse_ = true;
    refresh();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Return, Enter and Space, plain or from the keypad, act as a click on the current cell.
        // They are consumed even when there is no current cell or handler. With other modifiers
        // they go to the table.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            if (currentIndex().isValid() && notify.click) {
                notify.click();
            }
            return;
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

void CellGrid::focusInEvent(QFocusEvent* event)
{
    // Focus from Tab, Backtab or a shortcut counts as keyboard use, and focus from the mouse as
    // not; other reasons leave keyboardInUse_ as it was.
    const bool fromKeyboard = event->reason() == Qt::TabFocusReason ||
        event->reason() == Qt::BacktabFocusReason || event->reason() == Qt::ShortcutFocusReason;
    if (fromKeyboard || event->reason() == Qt::MouseFocusReason) {
        keyboardInUse_ = fromKeyboard;
    }
    QTableView::focusInEvent(event);
    // Coming in from the keyboard, start on a cell that says something.
    if (fromKeyboard && !hasText(currentIndex().row(), currentIndex().column())) {
        const QModelIndex first = textInRows(0, 0, 1);
        if (first.isValid()) {
            // When no cell has text, the current cell stays as it was.
            setCurrentIndex(first);
        }
    }
}

bool CellGrid::hasText(int row, int col) const
{
    // A cell has text only when it lies inside the sheet and its text is not blank after trimming.
    // Columns off either side simply answer false, which textInRows relies on.
    return model_->sheet.contains(row, col) && !model_->sheet.at(row, col).text.trimmed().isEmpty();
}

// Walks rows from `row` by `step`. In each row it looks outward from `col`, trying col - d, then
// col + d, for d = 0, 1, 2 and so on. The nearest text in the first row that has any wins, the
// left one on a tie. For example, from (2, 3) with text at (2, 1) and (2, 5), d = 2 finds (2, 1)
// first.
QModelIndex CellGrid::textInRows(int row, int col, int step) const
{
    for (; row >= 0 && row < rows(); row += step) {
        for (int distance = 0; distance < cols(); ++distance) {
            for (int candidate : {col - distance, col + distance}) {
                if (hasText(row, candidate)) {
                    return model_->index(row, candidate);
                }
            }
        }
    }
    return {};
}

// Walks one row from `col` by `step` and returns the first cell with text; an invalid index when
// it runs off the row.
QModelIndex CellGrid::textInRow(int row, int col, int step) const
{
    for (; col >= 0 && col < cols(); col += step) {
        if (hasText(row, col)) {
            return model_->index(row, col);
        }
    }
    return {};
}

// Keyboard moves skip cells without text. Up and down go to the nearest text in the next row that
// has any. Left and right go to the next text in the same row. Home and End go to the first and
// last such cell. A move with nowhere to go keeps the current cell, and other actions keep the
// table's own behaviour.
QModelIndex CellGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    // With no current cell, row -1 makes MoveDown start its search at row 0, column 0.
    const int row = current.isValid() ? current.row() : -1;
    const int col = current.isValid() ? current.column() : 0;
    QModelIndex next;
    switch (action) {
    case MoveUp:
        next = textInRows(row - 1, col, -1);
        break;
    case MoveDown:
    case MoveNext:
        next = textInRows(row + 1, col, 1);
        break;
    case MoveLeft:
        next = textInRow(row, col - 1, -1);
        break;
    case MoveRight:
        next = textInRow(row, col + 1, 1);
        break;
    case MoveHome:
        next = textInRows(0, 0, 1);
        break;
    case MoveEnd:
        // End searches upward from the bottom-right corner, so it lands on the last row with text,
        // at the cell nearest the right.
        next = textInRows(rows() - 1, cols() - 1, -1);
        break;
    default:
        return QTableView::moveCursor(action, modifiers);
    }
    return next.isValid() ? next : current;
}
