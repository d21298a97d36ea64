#pragma once
// The map of the level: its tiles drawn with the level's own tileset at a
// zoom of 1 to 4 (2 at first), the player and drone starts marked, an
// optional grid, and overlays with the link ids and trigger numbers. The
// mouse paints with the chosen tool on the chosen layer.
#include <QImage>
#include <QWidget>
#include <vector>

#include "editor/level_document.h"
#include "editor/tile_pictures.h"

namespace orch::editor {

enum class Tool { Pencil, Rectangle, Fill, Pick, Link };

class MapView : public QWidget {
  Q_OBJECT

 public:
  MapView(LevelDocument* doc, TilePictures* pictures, QWidget* parent = nullptr);

  void setZoom(int zoom);  // 1..4
  int zoom() const { return zoom_; }
  void setGrid(bool on);
  bool grid() const { return grid_; }
  void setOverlays(bool on);
  bool overlays() const { return overlays_; }
  void setTool(Tool tool);
  Tool tool() const { return tool_; }
  // The layer the tools paint and the value they paint with.
  void setLayer(LayerKind layer);
  LayerKind layer() const { return layer_; }
  void setValue(int16_t value);
  int16_t value() const { return value_; }

  // The key the link tool is linking, if one is chosen.
  bool hasLinkKey() const { return hasKey_; }
  MapCell cursor() const { return cursor_; }
  MapCell linkKey() const { return key_; }

  // The cell under a point of the widget, and the centre of a cell.
  MapCell cellAt(QPoint point) const;
  QPoint centreOf(MapCell cell) const;
  // What the status bar says about a cell: "column 3, row 4: 58 key, link 2".
  QString describe(MapCell cell) const;

  QSize sizeHint() const override;

 signals:
  void hovered(const QString& text);
  void picked(LayerKind layer, int16_t value);
  void triggerChosen(int number);
  void message(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // The keyboard paints too: the arrows move a cell cursor, Space or Return
  // uses the tool there (the rectangle tool takes two: one for each corner).
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void linkClick(MapCell cell);
  // The tool's one action at a cell, for a click or a key.
  void useTool(MapCell cell);
  int cellSize() const { return 16 * zoom_; }

  LevelDocument* doc_;
  TilePictures* pictures_;
  int zoom_ = 2;
  bool grid_ = true;
  bool overlays_ = true;
  Tool tool_ = Tool::Pencil;
  LayerKind layer_ = LayerKind::Tiles;
  int16_t value_ = 1;
  int stroke_ = 0;
  MapCell lastPencil_;  // where the pointer was at the stroke's last event
  bool dragging_ = false;
  MapCell anchor_;
  MapCell current_;
  bool hasKey_ = false;
  MapCell key_;
  MapCell cursor_;
  bool keyAnchor_ = false;  // the rectangle's first corner is set by key
};

}  // namespace orch::editor
