/*
 * Wraps Qt widgets as components: each constructor hands a new widget to TControl and later code
 * reaches it again through As with a matching Qt type. Labels and swatches keep their own copy of
 * the caption or colour beside what the widget shows, so SetCaption and SetColor write both and
 * the getters need not ask Qt.
 */
#include "platform/forms/Labels.h"

#include "platform/forms/private/Qt.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>

namespace {

struct TSwatch : QAbstractButton {
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(hasFocus() ? QPen(palette().highlight(), 3) : QPen(Qt::darkGray));
        painter.setBrush(Color);
        // A one pixel outline reaches one pixel beyond the size given to drawRect: at 18 by 18 the
        // call gets 0, 0, 17, 17 and paints pixels 0 to 17.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    QColor Color;
};

} // namespace

TLabel::TLabel(TComponent* owner, std::string name, std::string_view caption)
    : TControl(owner, std::move(name), new QLabel) {
    // Under Qt's automatic format a caption such as "<b>x</b>" would be read as markup.
    As<QLabel>(*this).setTextFormat(Qt::PlainText);
    Widget()->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    SetCaption(caption);
}

void TLabel::SetCaption(std::string_view caption) {
    FCaption = caption;
    As<QLabel>(*this).setText(ToQtLines(caption));
}

void TLabel::SetAlignment(TAlignment alignment) {
    As<QLabel>(*this).setAlignment(ToQt(alignment));
    Widget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

TStaticText::TStaticText(TComponent* owner, std::string name, std::string_view caption)
    : TLabel(owner, std::move(name), caption) {
    auto& label = As<QLabel>(*this);
    label.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label.setMargin(2);
}

TShape::TShape(TComponent* owner, std::string name, TColor color)
    : TControl(owner, std::move(name), new TSwatch) {
    Widget()->setFixedSize(18, 18);
    Widget()->setCursor(Qt::PointingHandCursor);
    SetColor(color);
    QObject::connect(&As<TSwatch>(*this), &TSwatch::clicked, [this] { Dispatch(OnClick); });
}

void TShape::SetColor(TColor color) {
    FColor = color;
    As<TSwatch>(*this).Color = ToQColor(color);
    // Color is a plain field, so Qt learns of the change only through this request to repaint.
    Widget()->update();
}

TBevel::TBevel(TComponent* owner, std::string name) : TControl(owner, std::move(name), new QFrame) {
    As<QFrame>(*this).setFrameStyle(QFrame::HLine | QFrame::Sunken);
}
