// An icon that draws itself for every size and device pixel ratio it is asked for, so that a
// small glyph (a tick, a question mark) stays sharp on a scaled screen instead of being a
// designed bitmap enlarged.
#pragma once

#include <QIcon>
#include <QPainter>
#include <functional>

class QWidget;

namespace quintrix {

// How a glyph is to look: greyed for a disabled button, in lighter colours on a dark background.
struct GlyphLook {
    bool Disabled = false;
    bool OnDark = false;
};

// `paint` draws the glyph into a square of `side` logical pixels with the painter's scale set
// for the device.
using GlyphPainter = std::function<void(QPainter& painter, qreal side, GlyphLook look)>;

// The glyph for a button or label `on` (none: a light background): whether that is dark is
// read from its palette each time the glyph is drawn, where a desktop's dark palette or style
// sheet has put its colours.
QIcon PaintedGlyph(GlyphPainter paint, const QWidget* on = nullptr);

}  // namespace quintrix
