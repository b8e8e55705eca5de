// An icon that draws itself for every size and device pixel ratio it is asked for, so that a
// small glyph (a tick, a question mark) stays sharp on a scaled screen instead of being a
// designed bitmap enlarged.
#pragma once

#include <QIcon>
#include <QPainter>
#include <functional>

namespace quintrix {

// `paint` draws the glyph into a square of `side` logical pixels with the painter's scale set
// for the device; `disabled` asks for the greyed look.
using GlyphPainter = std::function<void(QPainter& painter, qreal side, bool disabled)>;

QIcon PaintedGlyph(GlyphPainter paint);

}  // namespace quintrix
