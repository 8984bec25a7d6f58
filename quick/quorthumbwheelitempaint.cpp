// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QImage>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <memory>

#include "platform/core/WheelFace.h"
#include "platform/glue/ToTColor.h"
#include "platform/pixels/Bitmap.h"
#include "quick/quorthumbwheelitem.h"

using namespace ClassLib;

namespace {

// The node owns the face's bitmap and the texture made of it.
class FaceNode : public QSGSimpleTextureNode {
  public:
    FaceNode() { setOwnsTexture(true); }
    TWheelFace face;
    TBitmap bitmap;
};

}  // namespace

// The face is composed at the window's device pixels and drawn one texel to a device pixel, with
// no filtering that could blur a rib.
QSGNode* QuorThumbWheelItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<FaceNode*>(old);
    const int w = static_cast<int>(width());
    const int h = static_cast<int>(height());
    if (w <= 0 || h <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) node = new FaceNode;
    const double ratio = window()->effectiveDevicePixelRatio();
    const std::int64_t offset = model_.FaceOffset();
    const TColor focus = ToTColor(SceneColour(QPalette::Highlight));
    const TWheelFace::Look look{.width = w,
                                .height = h,
                                .vertical = orientation_ == Qt::Vertical,
                                .background = ToTColor(backgroundColor()),
                                .bevelTopLeft = ToTColor(bevelTopLeftColor()),
                                .bevelBottomRight = ToTColor(bevelBottomRightColor()),
                                .notch = ToTColor(notchColor()),
                                .borderwidth = borderWidth_,
                                .notchwidth = notchWidth_,
                                .notchSpacing = notchSpacing_,
                                .focusLine = focusShown_ ? 1 : 0,
                                .focusOuter = focus,
                                .focusInner = focus};
    node->face.Compose(node->bitmap, TWheelFace::AtDevicePixels(look, offset, ratio));
    const TBitmap& bitmap = node->bitmap;
    const QImage image(reinterpret_cast<const uchar*>(bitmap.ScanLine(0)), bitmap.Width(), bitmap.Height(),
                       bitmap.Width() * 4, QImage::Format_RGB32);
    // The texture may read the node's bitmap until the next sync, which makes a new texture.
    node->setTexture(window()->createTextureFromImage(image));
    node->setFiltering(QSGTexture::Nearest);
    node->setRect(0, 0, w, h);
    return node;
}

void QuorThumbWheelItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) update();
}

void QuorThumbWheelItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged) update();
    // Outside a window the wheel hears of no palette change; the palette may have changed meanwhile.
    if (change == ItemSceneChange && data.window) emit lookChanged();
    if (change == ItemEnabledHasChanged) {
        emit lookChanged();
        if (!data.boolValue) HaltMotion();
    }
}
