// The program's compiled-in pictures (":/images/..."), which live in the static app library.
#pragma once

class QPainter;
class QRectF;

namespace vn {

// Registers the resources; a static library's resources are not registered on their own.
// Safe to call more than once.
void InitAppResources();

// Paints the product picture (drawn for 300 x 162) scaled into `target`, with its caption in the
// user's language. False, and nothing painted, when the picture is missing.
bool PaintProductPicture(QPainter& p, const QRectF& target);

}  // namespace vn
