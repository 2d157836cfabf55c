/*
 * Puts a cell's text on one line and estimates widths by adding up advances measured once per
 * ruler.
 */
#include "platform/kvgear/private/GridText.h"

#include <cmath>

QString CellText(std::string_view text) {
    return ToQtLines(text).replace('\n', ' ').replace('\t', ' ');
}

TTextRuler::TTextRuler(const QFontMetricsF& metrics) {
    for (int byte = 0; byte < 0x80; ++byte)
        FAdvances[byte] = metrics.horizontalAdvance(QChar(std::max<int>(byte, ' ')));
    // Bytes 0x80 to 0xBF stay zero, so the three bytes of 国 add one advance.
    std::fill(FAdvances.begin() + 0xC0, FAdvances.end(), metrics.horizontalAdvance("国"));
}

int TTextRuler::Width(std::string_view text) const {
    double width = 0;
    for (const unsigned char byte : text)
        width += FAdvances[byte];
    return static_cast<int>(std::ceil(width));
}
