#include "platform/glue/Scaling.h"

#include "platform/pixels/Rounding.h"

namespace {

constexpr int designDpi = 96;
constexpr int designDigitHeight = 13;

}  // namespace

int DigitHeightAt(int dpi) {
    return static_cast<int>(RoundHalfEven(static_cast<long double>(designDigitHeight) * dpi / designDpi));
}

TLayoutScale LayoutScaleFor(int dpi) {
    if (dpi <= 0 || DigitHeightAt(dpi) == designDigitHeight) return TLayoutScale{};
    return TLayoutScale{dpi, designDpi};
}

int TLayoutScale::Apply(int value) const {
    return static_cast<int>(RoundHalfEven(static_cast<long double>(value) * numerator / denominator));
}

QRect TLayoutScale::Apply(const QRect& rect) const {
    const int left = Apply(rect.x());
    const int top = Apply(rect.y());
    return QRect(left, top, Apply(rect.x() + rect.width()) - left, Apply(rect.y() + rect.height()) - top);
}
