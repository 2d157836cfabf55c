// The file is edited line by line, so that all that the host has in it stays byte for byte.

#include "platform/system/IniFile.h"

#include "platform/system/Environment.h"
#include "platform/system/Gbk.h"
#include "platform/system/private/Files.h"

#include <QSaveFile>

namespace {

/// Followed by two hex digits, it stands for a byte of UTF-8 that a line of GBK cannot hold. A
/// control character, because the backslashes of the host's paths must stay what they are.
constexpr char Escape = '\x10';

/// The bytes of a text in the file. `reserved` are the characters with a meaning at its place.
std::string Encoded(std::string_view text, std::string_view reserved = {}) {
    const bool fitsGbk = TryToGbk(text).has_value();
    std::string escaped;
    for (const char c : text) {
        const unsigned char byte = c;
        if (byte < ' ' || Contains(reserved, {&c, 1}) || (byte >= 0x80 && !fitsGbk))
            escaped += Escape + QByteArray(1, c).toHex().toStdString();
        else
            escaped += c;
    }
    return ToGbk(escaped);
}

std::string Unescaped(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == Escape && at + 2 < text.size()) {
            result += QByteArray::fromHex(QByteArray(&text[at + 1], 2)).toStdString();
            at += 2;
        } else {
            result += text[at];
        }
    }
    return result;
}

/// Unlike TrimView it spares an Escape.
std::string_view WithoutBlanks(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    return text.empty() ? text : text.substr(text.find_first_not_of(Blanks));
}

bool IsQuoted(std::string_view text) {
    return text.size() >= 2 && text.front() == text.back() &&
           (text.front() == '"' || text.front() == '\'');
}

std::string EncodedName(std::string_view name) {
    return Encoded(TrimView(name), "[]=;");
}

/// A reader drops the blanks around a value, and then one pair of quotes.
std::string EncodedValue(std::string_view value) {
    const bool needsQuotes = IsQuoted(value) || TrimView(value) != value;
    return needsQuotes ? '"' + Encoded(value) + '"' : Encoded(value);
}

std::string DecodedValue(std::string_view text) {
    text = WithoutBlanks(text);
    return Unescaped(IsQuoted(text) ? text.substr(1, text.size() - 2) : text);
}

bool IsName(std::string_view text, std::string_view name) {
    return SameText(Unescaped(WithoutBlanks(text)), TrimView(name));
}

/// Where a key stands in a file's lines, or would go.
struct TPlace {
    bool SectionFound = false;
    std::optional<std::string> Value;
    /// The key's line, or else the one behind the last key of its section.
    std::size_t Line = 0;
};

TPlace Find(const TStringList& lines, std::string_view section, std::string_view key) {
    TPlace place;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string line(WithoutBlanks(FromGbk(lines[index])));
        const std::size_t equals = line.find('=');
        if (line.starts_with('[')) {
            if (place.SectionFound)
                break;
            place = {IsName(line.substr(1, line.find(']') - 1), section), {}, index + 1};
        } else if (place.SectionFound && equals != line.npos && !line.starts_with(';')) {
            if (IsName(line.substr(0, equals), key))
                return {true, DecodedValue(line.substr(equals + 1)), index};
            place.Line = index + 1;
        }
    }
    return place;
}

TPlace FindInFile(const std::string& path, std::string_view section, std::string_view key) {
    return Find(Split(ReadWholeFile(ResolvePath(path)).value_or(""), '\n'), section, key);
}

} // namespace

bool TIniFile::SectionExists(std::string_view section) const {
    return FindInFile(FPath, section, "").SectionFound;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
    return FindInFile(FPath, section, key).Value.value_or(std::string(fallback));
}

void TIniFile::WriteString(std::string_view section, std::string_view key,
                           std::string_view value) const {
    const std::string path = ResolvePath(FPath);
    const std::optional<std::string> content = ReadWholeFile(path);
    if (!content && FileExists(path))
        throw Exception("无法读取文件" + path);

    TStringList lines = Split(content.value_or(""), '\n');
    const TPlace place = Find(lines, section, key);
    if (place.Value == value)
        return;

    // Lines end as the file's first one does.
    const std::string lineEnd = lines.size() == 1 || lines.front().ends_with('\r') ? "\r" : "";
    if (lines.back().empty())
        lines.pop_back();
    else if (!lines.back().ends_with('\r'))
        lines.back() += lineEnd;

    const std::string entry = EncodedName(key) + '=' + EncodedValue(value) + lineEnd;
    if (place.Value)
        lines[place.Line] = entry;
    else if (place.SectionFound)
        lines.insert(lines.begin() + place.Line, entry);
    else
        lines.insert(lines.end(), {'[' + EncodedName(section) + ']' + lineEnd, entry});

    QSaveFile file(QString::fromStdString(path));
    const QByteArray bytes = QByteArray::fromStdString(Join(lines, "\n") + '\n');
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit())
        throw Exception("无法写入文件" + path + "：" + file.errorString().toStdString());
}
