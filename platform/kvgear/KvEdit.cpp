/*
 * Checks and tidies what is typed into an edit, according to the kind of value it holds. CheckText
 * narrows the text, asks Fault what is wrong with it, and then either warns and takes the focus
 * back or rewrites a number or date in its regular form. With CommaAtChange the separators also
 * move during typing: SkipSeparator acts before a key is handled, Regroup after the text has
 * changed.
 */
#include "platform/kvgear/KvEdit.h"

#include "platform/forms/Boxes.h"
#include "platform/forms/private/Input.h"
#include "platform/forms/private/Qt.h"
#include "platform/system/Clock.h"
#include "platform/system/Numbers.h"

#include <QKeyEvent>
#include <QRegularExpression>

#include <climits>

namespace {

constexpr int DateLength = 8;

bool IsNumber(TEditKind kind) {
    return kind == heInteger || kind == heNumeric;
}

/// The text without outer blanks, and in ASCII where an input method has given wide forms.
QString Narrowed(const QString& text) {
    constexpr char16_t FirstWide = u'！', LastWide = u'～';
    // The ideographic full stop lies outside the range of wide forms, so it is replaced on its
    // own. The others shift by a fixed distance: '５' becomes '5'.
    QString narrow = text.trimmed().replace(u'。', u'.');
    for (QChar& character : narrow)
        if (character >= FirstWide && character <= LastWide)
            character = QChar(character.unicode() - FirstWide + '!');
    return narrow;
}

/// A number with a separator before each three digits of its whole part.
QString Grouped(QString number) {
    number.remove(',');
    const qsizetype point = number.indexOf('.');
    // Going from right to left keeps the remaining positions valid: "1234567.5" gets a comma at 4,
    // then at 1, which gives "1,234,567.5". The digit test keeps "-123" from becoming "-,123".
    for (qsizetype at = (point < 0 ? number.size() : point) - 3; at > 0; at -= 3)
        if (number[at - 1].isDigit())
            number.insert(at, ',');
    return number;
}

/// A comma counts as a thousands separator only in its place: "1,5" is not fifteen.
bool IsFigure(const QString& text) {
    static const QRegularExpression figure(R"(^[-+]?((\d+|\d{1,3}(,\d{3})+)(\.\d*)?|\.\d+)$)");
    return figure.match(text).hasMatch();
}

qsizetype Decimals(const QString& number) {
    const qsizetype point = number.indexOf('.');
    return point < 0 ? 0 : number.size() - point - 1;
}

QString WithoutSurplusZeros(QString number, int decimals) {
    // Zeros go only beyond the allowed places: with 2 places "5.0000" becomes "5.00", while
    // "1.2345" stays and is refused by NumberFault. With 0 places ".0" shrinks to nothing and
    // comes out as "0".
    while (Decimals(number) > decimals && number.endsWith('0'))
        number.chop(1);
    if (number.endsWith('.'))
        number.chop(1);
    return number.isEmpty() || !number.back().isDigit() ? "0" : number;
}

int AllowedDecimals(const TKvEditOptions& options) {
    return options.Kind == heInteger ? 0 : std::max(options.NumericPrec, 0);
}

std::string NumberFault(const QString& text, const TKvEditOptions& options) {
    const int decimals = AllowedDecimals(options);
    if (!IsFigure(text))
        return decimals == 0 ? "必须是整数" : "必须是数字";
    if (Decimals(WithoutSurplusZeros(text, decimals)) > decimals)
        return decimals == 0 ? "必须是整数" : Concat("最多只能有", IntToStr(decimals), "位小数");

    const auto value = TryStrToFloat(QString(text).remove(',').toStdString());
    if (!value)
        return "超出了允许的范围";
    // An absent limit is replaced by the value itself, so its comparison cannot fail.
    double least = options.Min.value_or(*value);
    double most = options.Max.value_or(*value);
    if (options.Kind == heInteger) {
        // An integer must also fit an int, or GetAsInteger would give 0 for it: without a Max,
        // 3000000000 is still refused.
        least = std::max<double>(least, INT_MIN);
        most = std::min<double>(most, INT_MAX);
    }
    if (*value < least)
        return "不能小于" + FloatToStr(least);
    if (*value > most)
        return "不能大于" + FloatToStr(most);
    return {};
}

/// What is wrong with the text, as the rest of a sentence; empty when nothing is.
std::string Fault(const QString& text, const TKvEditOptions& options) {
    if (text.isEmpty())
        return options.AllowEmpty ? "" : "不能为空";
    if (IsNumber(options.Kind))
        return NumberFault(text, options);
    static const QRegularExpression date(R"(^[1-9]\d{7}$)");
    // The pattern is tested first, so toInt gets exactly eight digits and cannot overflow.
    if (options.Kind == heDate && !(date.match(text).hasMatch() && IsValidDate(text.toInt())))
        return "必须是有效的8位日期（如20240131）";
    return {};
}

/// Another way of writing the same value is no change to tell of.
void Rewrite(TEdit& edit, const QString& text) {
    const QSignalBlocker quiet(edit.Widget());
    edit.SetText(text.toStdString());
}

/// Moves the separators of a number that is being typed; the cursor keeps its digit.
void Regroup(TEdit& edit) {
    auto& widget = As<QLineEdit>(edit);
    const QString text = Narrowed(widget.text());
    // Separators may be out of place during typing, so the test leaves them out. A half-typed text
    // such as "-" stays as it is.
    if (!IsFigure(QString(text).remove(',')))
        return;
    // The cursor is placed by the digits behind it, since separators may appear before it. A 9
    // typed after the 2 of "1,234" gives "1,2934" with two digits behind the cursor; in "12,934"
    // it stops at 4, before "34".
    qsizetype behind = widget.text().mid(widget.cursorPosition()).remove(',').size();
    const QString grouped = Grouped(text);
    Rewrite(edit, grouped);
    qsizetype cursor = grouped.size();
    while (cursor > 0 && behind > 0)
        behind -= grouped[--cursor] != ',';
    widget.setCursorPosition(static_cast<int>(cursor));
}

/// A deleted separator would come back at once, so the key takes the digit beyond it.
void SkipSeparator(QLineEdit& edit, int key) {
    const int step = key == Qt::Key_Delete ? 1 : key == Qt::Key_Backspace ? -1 : 0;
    // The character that the key would delete: at the cursor for Delete, before it for Backspace.
    // In "1,234" with the cursor at 2, Backspace first moves it to 1 and then deletes the 1.
    const int doomed = edit.cursorPosition() + std::min(step, 0);
    if (step != 0 && !edit.hasSelectedText() && edit.text().mid(doomed, 1) == ",")
        edit.setCursorPosition(edit.cursorPosition() + step);
}

} // namespace

TKvEdit::TKvEdit(TComponent* owner, std::string name, TKvEditOptions options)
    : TEdit(owner, std::move(name), options.Text), FOptions(std::move(options)) {
    SetKind(FOptions.Kind);
    SetReadOnly(FOptions.ReadOnly);
    if (!FOptions.CommaAtChange)
        return;
    auto& edit = As<QLineEdit>(*this);
    QObject::connect(&edit, &QLineEdit::textEdited, [this] {
        // The kind is read at each event, as SetKind may change it later.
        if (IsNumber(Kind()))
            Regroup(*this);
    });
    FilterEvents(edit, [this, &edit](QEvent& event) {
        if (event.type() == QEvent::KeyPress && IsNumber(Kind()))
            SkipSeparator(edit, static_cast<QKeyEvent&>(event).key());
        return false;
    });
}

void TKvEdit::SetKind(TEditKind kind) {
    FOptions.Kind = kind;
    // FOptions.MaxLength itself is kept, so a later change from date to another kind brings that
    // limit back.
    SetMaxLength(kind == heDate ? DateLength : FOptions.MaxLength);

    auto& edit = As<TLineEdit>(*this);
    edit.setEchoMode(kind == hePassword ? QLineEdit::Password : QLineEdit::Normal);
    const auto widthOf = [&](int digits) {
        return edit.fontMetrics().horizontalAdvance(QString(digits, '0')) + 16;
    };
    if (kind == heDate)
        edit.SetNaturalWidth(widthOf(DateLength), QSizePolicy::Fixed);
    else if (kind == heInteger)
        edit.SetNaturalWidth(widthOf(FOptions.MaxLength > 0 ? FOptions.MaxLength : 6),
                             QSizePolicy::Fixed);
    else
        edit.SetNaturalWidth(kind == heNumeric ? 110 : TLineEdit::TextWidth,
                             QSizePolicy::Preferred);
}

void TKvEdit::SetAllowEmpty(bool allow) {
    FOptions.AllowEmpty = allow;
}

void TKvEdit::SetNumericPrec(int decimals) {
    FOptions.NumericPrec = decimals;
}

std::string TKvEdit::GetAsString() const {
    if (Kind() != heDate && !IsNumber(Kind()))
        return Text();
    QString text = Narrowed(ToQt(Text()));
    return (IsFigure(text) ? text.remove(',') : text).toStdString();
}

int TKvEdit::GetAsInteger() const {
    const double value = GetAsFloat();
    // The range is tested first because casting a double that does not fit an int is undefined.
    // The fraction is cut off: "5.9" gives 5.
    return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
}

double TKvEdit::GetAsFloat() const {
    const QString text = Narrowed(ToQt(Text()));
    return IsFigure(text) ? StrToFloatDef(text.toStdString(), 0) : 0;
}

bool TKvEdit::GetEmpty() const {
    return ToQt(Text()).trimmed().isEmpty();
}

bool TKvEdit::Validate() {
    // The operator could not mend what a read-only edit holds.
    return (ReadOnly() || CheckText()) && (!OnValidate || OnValidate());
}

bool TKvEdit::CheckText() {
    QString text = Narrowed(ToQt(Text()));
    if (const std::string fault = Fault(text, FOptions); !fault.empty()) {
        ShowWarning(
            Concat(FOptions.Caption.empty() ? "输入的内容" : FOptions.Caption, fault, "！"));
        SetFocus();
        As<QLineEdit>(*this).selectAll();
        return false;
    }
    if (IsNumber(Kind()) && !text.isEmpty()) {
        // With 2 decimals and CommaUsed, "1234.5000" becomes "1234.50" and then "1,234.50".
        text = WithoutSurplusZeros(text.remove(','), AllowedDecimals(FOptions));
        Rewrite(*this, FOptions.CommaUsed || FOptions.CommaAtChange ? Grouped(text) : text);
    } else if (IsNumber(Kind()) || Kind() == heDate) {
        // An empty number is handled here, as WithoutSurplusZeros would turn it into "0". Strings
        // and passwords are left as typed, outer blanks included.
        Rewrite(*this, text);
    }
    return true;
}
