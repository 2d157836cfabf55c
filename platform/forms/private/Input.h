#pragma once

#include <QLineEdit>

/// Gives edits and boxes one height, and a width that does not follow their content.
template <class TBase>
class TInputWidget : public TBase {
public:
    static constexpr int TextWidth = 140;

    TInputWidget() { SetNaturalWidth(TextWidth, QSizePolicy::Preferred); }

    void SetNaturalWidth(int pixels, QSizePolicy::Policy growth) {
        FWidth = pixels;
        this->setSizePolicy(growth, QSizePolicy::Fixed);
        this->updateGeometry();
    }

    QSize sizeHint() const override {
        return {FWidth, std::max(24, this->fontMetrics().height() + 6)};
    }
    QSize minimumSizeHint() const override { return sizeHint().boundedTo({110, QWIDGETSIZE_MAX}); }

private:
    int FWidth = 0;
};

using TLineEdit = TInputWidget<QLineEdit>;
