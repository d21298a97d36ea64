/*
 * Draws the level's tile pictures with start marks, an optional grid and link and trigger numbers,
 * and turns mouse and keyboard input into edits on the document. Pencil, rectangle, fill, pick and
 * link all go through useTool, reached from a press or from Space or Enter at the keyboard cursor.
 * The rectangle previews its anchor-to-current box while dragging_ is set, and commits on release
 * or on a second key. Every edit goes through LevelDocument::editCells, whose cellsChanged signal
 * repaints the view; hovered, picked, triggerChosen and message report outward.
 */
#include "editor/map_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "editor/tile_names.h"
#include "game/tiles.h"

namespace orch::editor {

using levels::kColumns;
using levels::kRows;

MapView::MapView(LevelDocument* doc, TilePictures* pictures, QWidget* parent)
    : QWidget(parent), doc_(doc), pictures_(pictures) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // The widget is fixed at the map's pixel size, and setZoom resizes it again after each zoom
  // change.
  setFixedSize(sizeHint());
  connect(doc_, &LevelDocument::cellsChanged, this, qOverload<>(&QWidget::update));
  // A new level drops the chosen key, because that cell need not hold a key any more.
  connect(doc_, &LevelDocument::levelReplaced, this, [this] { hasKey_ = false; });
}

QSize MapView::sizeHint() const { return QSize(kColumns * cellSize(), kRows * cellSize()); }

void MapView::setZoom(int zoom) {
  // Zoom stays within 1 to 4, so 0 becomes 1 and 9 becomes 4.
  zoom_ = std::clamp(zoom, 1, 4);
  setFixedSize(sizeHint());
  update();
}

void MapView::setGrid(bool on) {
  grid_ = on;
  update();
}

void MapView::setOverlays(bool on) {
  overlays_ = on;
  update();
}

void MapView::setTool(Tool tool) {
  tool_ = tool;
  // Changing the tool drops a chosen key and any half-made rectangle, whether begun by mouse or
  // keyboard.
  hasKey_ = false;
  keyAnchor_ = false;
  dragging_ = false;
  update();
}

void MapView::setLayer(LayerKind layer) { layer_ = layer; }
void MapView::setValue(int16_t value) { value_ = value; }

MapCell MapView::cellAt(QPoint point) const {
  // Negative coordinates map to -1 rather than 0 because integer division rounds toward zero: with
  // a 16-pixel cell, x = -5 would otherwise give column 0 and hit the edge cell.
  return MapCell{point.x() >= 0 ? point.x() / cellSize() : -1, point.y() >= 0 ? point.y() / cellSize() : -1};
}

QPoint MapView::centreOf(MapCell cell) const {
  return QPoint(cell.column * cellSize() + cellSize() / 2, cell.row * cellSize() + cellSize() / 2);
}

QString MapView::describe(MapCell cell) const {
  if (!InMap(cell)) return QString();
  const LevelData& level = doc_->level();
  QString text = QStringLiteral("column %1, row %2: %3")
                     .arg(cell.column)
                     .arg(cell.row)
                     .arg(QString::fromStdString(CodeLabel(level.tiles[cell.column][cell.row])));
  if (int link = level.links[cell.column][cell.row]) text += QStringLiteral(", link %1").arg(link);
  if (int trigger = level.triggers[cell.column][cell.row]) text += QStringLiteral(", runs script %1").arg(trigger);
  return text;
}

void MapView::paintEvent(QPaintEvent*) {
  const LevelData& level = doc_->level();
  QPainter p(this);
  const int size = cellSize();
  // Each layer is drawn over the last: tiles, start marks, grid, numbers, cursor, rectangle
  // preview, then link lines.
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      p.drawImage(QRect(x * size, y * size, size, size), pictures_->picture(level.tiles[x][y]));
    }
  }
  QFont font = p.font();
  // The letter is half a cell high, but never below 7 pixels.
  font.setPixelSize(std::max(7, size / 2));
  font.setBold(true);
  p.setFont(font);
  // Starts: a frame and a letter, so they stand out from the tile picture.
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      const int code = level.tiles[x][y];
      const char* mark = code == TILE_PLAYER_START   ? "P"
                         : code == TILE_DRONE0_START ? "A"
                         : code == TILE_DRONE1_START ? "V"
                         : code == TILE_DRONE2_START ? "Z"
                                                     : nullptr;
      if (!mark) continue;
      const QRect r(x * size, y * size, size, size);
      p.setPen(QPen(code == TILE_PLAYER_START ? QColor(255, 255, 255) : QColor(255, 80, 255), 2));
      p.drawRect(r.adjusted(1, 1, -1, -1));
      p.drawText(r, Qt::AlignCenter, QString::fromLatin1(mark));
    }
  }
  if (grid_) {
    p.setPen(QColor(0, 0, 0, 70));
    for (int x = 0; x <= kColumns; ++x) p.drawLine(x * size, 0, x * size, kRows * size);
    for (int y = 0; y <= kRows; ++y) p.drawLine(0, y * size, kColumns * size, y * size);
  }
  if (overlays_) {
    // Numbers shrink to fit their cell: a four-digit script number too.
    auto fitted = [&font, size](int number) {
      const int digits = static_cast<int>(QString::number(number).size());
      QFont f = font;
      // The smaller of two fifths of the cell and a per-digit share of its width, at least 6: a
      // 32-pixel cell with a four-digit number gives min(12, 13) = 12.
      f.setPixelSize(std::max(6, std::min(size * 2 / 5, size * 10 / (6 * digits))));
      return f;
    };
    for (int x = 0; x < kColumns; ++x) {
      for (int y = 0; y < kRows; ++y) {
        const QRect r(x * size, y * size, size, size);
        if (int link = level.links[x][y]) {
          // Links take the top-left three quarters of the top half, and triggers take the full
          // bottom half, so both fit in one cell.
          p.fillRect(QRect(r.topLeft(), QSize(size * 3 / 4, size / 2)), QColor(0, 0, 0, 150));
          p.setPen(QColor(255, 220, 60));
          p.setFont(fitted(link));
          p.drawText(QRect(r.topLeft(), QSize(size * 3 / 4, size / 2)), Qt::AlignCenter, QString::number(link));
        }
        if (int trigger = level.triggers[x][y]) {
          const QRect box(r.left(), r.top() + size / 2, size, size / 2);
          p.fillRect(box, QColor(0, 0, 60, 160));
          p.setPen(QColor(90, 230, 255));
          p.setFont(fitted(trigger));
          p.drawText(box, Qt::AlignCenter, QString::number(trigger));
        }
      }
    }
  }
  // The dotted keyboard cursor shows only with focus; focusInEvent and focusOutEvent repaint to
  // show or hide it.
  if (hasFocus()) {
    p.setPen(QPen(QColor(255, 255, 255), 2, Qt::DotLine));
    p.drawRect(cursor_.column * size + 1, cursor_.row * size + 1, size - 2, size - 2);
  }
  if (tool_ == Tool::Rectangle && dragging_) {
    const int left = std::min(anchor_.column, current_.column), right = std::max(anchor_.column, current_.column);
    const int top = std::min(anchor_.row, current_.row), bottom = std::max(anchor_.row, current_.row);
    p.setPen(QPen(QColor(255, 255, 255), 2, Qt::DashLine));
    // The box spans the anchor and current cells inclusively, whichever way the drag went.
    p.drawRect(left * size, top * size, (right - left + 1) * size, (bottom - top + 1) * size);
  }
  if (tool_ == Tool::Link && hasKey_) {
    p.setPen(QPen(QColor(255, 220, 60), 3));
    p.drawRect(key_.column * size, key_.row * size, size, size);
    for (MapCell d : DoorsOfKey(level, key_)) {
      p.drawLine(centreOf(key_), centreOf(d));
    }
  }
}

void MapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const MapCell cell = cellAt(event->position().toPoint());
  if (!InMap(cell)) return;
  cursor_ = cell;
  keyAnchor_ = false;
  // Only pencil and rectangle drag, and any press cancels a keyboard rectangle anchor.
  if (tool_ == Tool::Pencil || tool_ == Tool::Rectangle) dragging_ = true;
  if (tool_ == Tool::Rectangle) {
    anchor_ = current_ = cell;
    update();
    // A rectangle press only sets the anchor; the edit comes on release.
    return;
  }
  useTool(cell);
}

void MapView::useTool(MapCell cell) {
  const LevelData& level = doc_->level();
  switch (tool_) {
    case Tool::Pencil:
      // Each press takes a new stroke number, so the moves of one drag merge with this edit into
      // one undo entry, and the next press begins another.
      ++stroke_;
      lastPencil_ = cell;
      doc_->editCells(PencilCells(level, layer_, cell, value_), tr("Pencil"), stroke_);
      break;
    case Tool::Rectangle:
      doc_->editCells(RectangleCells(level, layer_, anchor_, cell, value_), tr("Rectangle"));
      break;
    case Tool::Fill:
      doc_->editCells(FillCells(level, layer_, cell, value_), tr("Fill"));
      break;
    case Tool::Pick:
      emit picked(layer_, PickValue(level, layer_, cell));
      // Picking a cell with a trigger also reports its script through triggerChosen, as a double
      // click does.
      if (level.triggers[cell.column][cell.row] > 0) emit triggerChosen(level.triggers[cell.column][cell.row]);
      break;
    case Tool::Link:
      linkClick(cell);
      break;
  }
  update();
}

void MapView::keyPressEvent(QKeyEvent* event) {
  MapCell next = cursor_;
  switch (event->key()) {
    case Qt::Key_Left: --next.column; break;
    case Qt::Key_Right: ++next.column; break;
    case Qt::Key_Up: --next.row; break;
    case Qt::Key_Down: ++next.row; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // On the keyboard the rectangle takes two presses: the first anchors at the cursor, and the
      // second commits the box from the anchor to the cursor.
      if (tool_ == Tool::Rectangle && !keyAnchor_) {
        keyAnchor_ = true;
        anchor_ = current_ = cursor_;
        dragging_ = true;  // shows the rectangle while the cursor moves
        update();
        return;
      }
      if (tool_ == Tool::Rectangle) {
        keyAnchor_ = false;
        dragging_ = false;
      }
      useTool(cursor_);
      return;
    case Qt::Key_Escape:
      keyAnchor_ = false;
      dragging_ = false;
      update();
      return;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // Arrow keys stop at the map's edge rather than wrap.
  if (!InMap(next)) return;
  cursor_ = next;
  // While a keyboard rectangle is anchored, moving the cursor stretches its box.
  if (keyAnchor_) current_ = cursor_;
  emit hovered(describe(cursor_));
  update();
}

void MapView::focusInEvent(QFocusEvent*) { update(); }
void MapView::focusOutEvent(QFocusEvent*) { update(); }

void MapView::mouseMoveEvent(QMouseEvent* event) {
  const MapCell cell = cellAt(event->position().toPoint());
  emit hovered(describe(cell));
  // Moves without the left button, or without a drag begun by a press, only update the hover text.
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  if (tool_ == Tool::Pencil && !(cell == lastPencil_)) {
    // Passes both the last pencil cell and the new one under the same stroke number, so the edit
    // merges into the press's undo entry.
    doc_->editCells(PencilLineCells(doc_->level(), layer_, lastPencil_, cell, value_), tr("Pencil"), stroke_);
    lastPencil_ = cell;
  } else if (tool_ == Tool::Rectangle && InMap(cell) && !(cell == current_)) {
    current_ = cell;
    update();
  }
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  // A rectangle begun from the keyboard is not committed by a mouse release.
  if (event->button() != Qt::LeftButton || !dragging_ || keyAnchor_) return;
  dragging_ = false;
  if (tool_ == Tool::Rectangle) {
    const MapCell cell = cellAt(event->position().toPoint());
    // Released outside the map, the box commits at the last cell it reached inside.
    if (InMap(cell)) current_ = cell;
    doc_->editCells(RectangleCells(doc_->level(), layer_, anchor_, current_, value_), tr("Rectangle"));
    update();
  }
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event) {
  const MapCell cell = cellAt(event->position().toPoint());
  if (InMap(cell) && doc_->level().triggers[cell.column][cell.row] > 0) {
    emit triggerChosen(doc_->level().triggers[cell.column][cell.row]);
  }
}

void MapView::leaveEvent(QEvent*) { emit hovered(QString()); }

void MapView::linkClick(MapCell cell) {
  const LevelData& level = doc_->level();
  const int16_t code = level.tiles[cell.column][cell.row];
  // A key click chooses that key and a door click toggles the door in the key's list; any other
  // cell only explains the tool.
  if (IsKeyCode(code)) {
    hasKey_ = true;
    key_ = cell;
    emit message(tr("Key chosen: now click the doors it opens (a linked door again to unlink it)."));
    update();
    return;
  }
  if (!IsDoorCode(code)) {
    emit message(tr("The link tool links a key with closed doors: click a key first, then its doors."));
    return;
  }
  if (!hasKey_) {
    emit message(tr("Click the key that opens this door first."));
    return;
  }
  std::vector<MapCell> doors = DoorsOfKey(level, key_);
  auto it = std::find(doors.begin(), doors.end(), cell);
  if (it != doors.end()) {
    doors.erase(it);
  } else {
    doors.push_back(cell);
  }
  std::string error;
  // LinkCells turns the new door list into cell changes; on an error the message is shown and the
  // level stays as it was.
  auto changes = LinkCells(level, key_, doors, &error);
  if (!error.empty()) {
    emit message(QString::fromStdString(error));
    return;
  }
  doc_->editCells(changes, tr("Link a key and its doors"));
  update();
}

}  // namespace orch::editor
