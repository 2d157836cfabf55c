/*
 * Paints, sizes and drags the parts of a window without a system frame. TTextBlock hands its text
 * to a TTextWidget, which typesets it once to decide on a tool tip and again for each painting;
 * TPaintBox turns paint and left-button events into calls of its handlers. TFramelessForm watches
 * its own window's events: a drag starts with BeginDrag, is followed by FollowDrag on mouse moves
 * and ends with the button's release.
 */
#include "platform/forms/Drawing.h"

#include "platform/forms/private/Qt.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>

namespace {

constexpr int LeastSide = 60;

QRect ToQRect(const TRect& area) {
    return {area.Left, area.Top, area.Width, area.Height};
}

TRect FromQRect(const QRect& area) {
    return {area.left(), area.top(), area.width(), area.height()};
}

struct TTextWidget : QWidget {
    /// Sets the lines and gives their height.
    int Typeset(QTextLayout& layout) const {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // QTextLayout sets a single paragraph and breaks at this separator, not at a newline.
        layout.setText(QString(Text).replace('\n', QChar::LineSeparator));
        layout.setFont(font());
        layout.setTextOption(option);
        // Needs a font sized in pixels; pixelSize gives -1 for one sized in points.
        const int pitch = font().pixelSize() + 1;
        int top = 0;
        layout.beginLayout();
        // Makes one line more than fits, so that overflow shows as a result above the height. Font
        // size 12 gives a pitch of 13: in a height of 40 a long text gets lines at 0, 13, 26 and
        // 39 and the result is 52, while a text of three lines gives 39.
        for (; top <= height(); top += pitch) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width());
            line.setPosition({0, top + (pitch - line.height()) / 2});
        }
        layout.endLayout();
        return top;
    }

    void Refit() {
        QTextLayout layout;
        setToolTip(Typeset(layout) > height() ? PlainToolTip(Text.toStdString()) : QString());
        update();
    }

    void resizeEvent(QResizeEvent*) override { Refit(); }

    void paintEvent(QPaintEvent*) override {
        QTextLayout layout;
        const int spare = height() - Typeset(layout);
        QPainter painter(this);
        // A last line that does not fit is left out: of the four lines of a long text in a height
        // of 40, three are drawn, from the top.
        for (int i = 0; i < layout.lineCount() - (spare < 0 ? 1 : 0); ++i)
            layout.lineAt(i).draw(&painter, QPoint(0, std::max(spare / 2, 0)));
    }

    QString Text;
};

} // namespace

void TCanvas::FillRect(const TRect& area, TColor color) {
    FPainter.fillRect(ToQRect(area), ToQColor(color));
}

void TCanvas::Line(int x1, int y1, int x2, int y2, TColor color) {
    FPainter.setPen(ToQColor(color));
    FPainter.drawLine(x1, y1, x2, y2);
}

TPaintBox::TPaintBox(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), new QWidget) {
    FilterEvents(*Widget(), [this](QEvent& event) {
        if (event.type() == QEvent::Paint && OnPaint) {
            QPainter painter(Widget());
            TCanvas canvas(painter, Widget()->width(), Widget()->height());
            OnPaint(canvas);
            return true;
        }
        const auto* mouse = dynamic_cast<QMouseEvent*>(&event);
        // Move events have no button of their own, so presses, double clicks and releases get
        // past; a double click counts as another press.
        if (!mouse || mouse->button() != Qt::LeftButton)
            return false;
        const QPoint at = mouse->position().toPoint();
        if (event.type() != QEvent::MouseButtonRelease && OnMouseDown)
            Dispatch([&] { OnMouseDown(at.x(), at.y()); });
        if (event.type() == QEvent::MouseButtonRelease)
            Dispatch(OnMouseUp);
        // An unhandled release travels on to the widget beneath, where a TFramelessForm can end
        // its drag.
        return event.type() != QEvent::MouseButtonRelease || OnMouseUp;
    });
}

void TPaintBox::Invalidate() {
    Widget()->update();
}

TTextBlock::TTextBlock(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), new TTextWidget) {}

void TTextBlock::SetCaption(std::string caption) {
    FCaption = std::move(caption);
    auto& widget = As<TTextWidget>(*this);
    widget.Text = ToQtLines(FCaption).trimmed();
    widget.Refit();
}

TFramelessForm::TFramelessForm(TComponent& owner, TFormInfo info)
    : TForm(owner, std::move(info), fsNotice) {
    FilterEvents(*Widget(), [this](QEvent& event) {
        if (event.type() == QEvent::Resize && Showing())
            Dispatch([this] { FormResize(); });
        else if (event.type() == QEvent::MouseMove && Showing())
            FollowDrag();
        else if (event.type() == QEvent::MouseButtonRelease && Showing())
            FDrag.reset();
        return false;
    });
}

TRect TFramelessForm::Bounds() const {
    return FromQRect(Widget()->geometry());
}

void TFramelessForm::SetBounds(const TRect& bounds) {
    Widget()->setGeometry(ToQRect(bounds));
}

TRect TFramelessForm::ScreenBounds() {
    return FromQRect(QGuiApplication::primaryScreen()->geometry());
}

void TFramelessForm::Place(TControl& control, TControl& parent, const TRect& bounds) {
    // setParent hides a widget, hence the show; under an unchanged parent a control hidden on
    // purpose stays hidden.
    if (control.Widget()->parentWidget() != parent.Widget()) {
        control.Widget()->setParent(parent.Widget());
        control.Widget()->show();
    }
    control.Widget()->setGeometry(ToQRect(bounds));
}

void TFramelessForm::BeginDrag(TDrag drag) {
    FDrag = drag;
    FDragFrom = Bounds();
    FGripX = QCursor::pos().x();
    FGripY = QCursor::pos().y();
}

void TFramelessForm::FollowDrag() {
    if (!FDrag)
        return;
    // Measured from the start of the drag, not from the last move, so that being held at the least
    // size adds up no error.
    const QPoint way = QCursor::pos() - QPoint(FGripX, FGripY);
    QRect area = ToQRect(FDragFrom);
    // Sizing keeps the opposite edge still. A form with top 100 and height 200 has its bottom at
    // 299; pulled down by 180, its top stops at 239 instead of 280.
    if (FDrag == TDrag::Move)
        area.translate(way);
    else
        area.setTop(std::min(area.top() + way.y(), area.bottom() - LeastSide));
    if (FDrag == TDrag::TopLeft)
        area.setLeft(std::min(area.left() + way.x(), area.right() - LeastSide));
    if (FDrag == TDrag::TopRight)
        area.setRight(std::max(area.right() + way.x(), area.left() + LeastSide));
    Widget()->setGeometry(area);
}
