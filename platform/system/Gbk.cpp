#include "platform/system/Gbk.h"

#include "platform/system/Text.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr char16_t Replacement = 0xFFFD;
constexpr unsigned char Euro = 0x80; // the only single byte above ASCII

/// Every code in both directions, 0 where there is none. A call of iconv for each of a large
/// reply's cells would cost more than the rest of a refresh.
struct TCodeTables {
    TCodeTables() {
        Enter(Euro, u'€');
        Learn("GBK");
        Learn("GB18030"); // adds the user-defined codes, which names of people do use
    }

    void Enter(std::uint16_t code, char16_t character) {
        Unicode[code] = character;
        if (!Gbk[character])
            Gbk[character] = code;
    }

    void Learn(const char* charset) {
        const iconv_t converter = iconv_open("UTF-16BE", charset);
        if (converter == reinterpret_cast<iconv_t>(-1))
            throw Exception(Concat("系统不支持字符集 ", charset));
        for (unsigned code = 0x8140; code <= 0xFEFE; ++code) {
            if (Unicode[code] || (code & 0xFF) < 0x40)
                continue;
            char in[] = {static_cast<char>(code >> 8), static_cast<char>(code)};
            unsigned char out[2];
            char *from = in, *to = reinterpret_cast<char*>(out);
            std::size_t inLeft = sizeof in, outLeft = sizeof out;
            if (iconv(converter, &from, &inLeft, &to, &outLeft) == 0 && outLeft == 0)
                Enter(code, out[0] << 8 | out[1]);
        }
        iconv_close(converter);
    }

    std::array<char16_t, 0x10000> Unicode{};
    std::array<std::uint16_t, 0x10000> Gbk{};
};

const TCodeTables& Tables() {
    static const TCodeTables tables;
    return tables;
}

unsigned ByteAt(std::string_view text, std::size_t at) {
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
}

/// Moves the ASCII characters at the start of `text` to the end of `result`.
void MoveAscii(std::string_view& text, std::string& result) {
    std::size_t length = 0;
    for (std::uint64_t word; length + sizeof word <= text.size(); length += sizeof word) {
        std::memcpy(&word, text.data() + length, sizeof word);
        if (word & 0x8080808080808080)
            break;
    }
    while (length < text.size() && ByteAt(text, length) < 0x80)
        ++length;
    result.append(text.data(), length);
    text.remove_prefix(length);
}

char* PutUtf8(char* out, char16_t character) {
    if (character < 0x800) {
        *out++ = static_cast<char>(0xC0 | character >> 6);
    } else {
        *out++ = static_cast<char>(0xE0 | character >> 12);
        *out++ = static_cast<char>(0x80 | (character >> 6 & 0x3F));
    }
    *out++ = static_cast<char>(0x80 | (character & 0x3F));
    return out;
}

/// Writes at `out` the UTF-8 of the character that begins at the byte `at`, which is beyond ASCII,
/// and tells how many bytes of GBK it took.
std::size_t PutDecoded(char*& out, std::string_view gbk, std::size_t at) {
    const auto& unicode = Tables().Unicode;
    const char16_t pair = unicode[ByteAt(gbk, at) << 8 | ByteAt(gbk, at + 1)];
    const char16_t character = pair ? pair : unicode[ByteAt(gbk, at)];
    out = PutUtf8(out, character ? character : Replacement);
    return pair ? 2 : 1;
}

/// Moves some of the characters that are not ASCII from the start of `gbk` to the end of `text`.
void MoveDecoded(std::string_view& gbk, std::string& text) {
    char run[96];
    char* out = run;
    while (ByteAt(gbk, 0) >= 0x80 && std::end(run) - out >= 3)
        gbk.remove_prefix(PutDecoded(out, gbk, 0));
    text.append(run, out - run);
}

/// Takes the first character, which is not ASCII, off the text: its GBK code, or 0.
std::uint16_t TakeCode(std::string_view& text) {
    const unsigned lead = ByteAt(text, 0);
    const std::size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t character = lead & (0x7F >> expected);
    std::size_t length = 1;
    for (; length < expected && (ByteAt(text, length) & 0xC0) == 0x80; ++length)
        character = character << 6 | (ByteAt(text, length) & 0x3F);
    text.remove_prefix(length);
    return length == expected && character <= 0xFFFF ? Tables().Gbk[character] : 0;
}

/// Tells whether GBK had every character.
bool Encode(std::string_view text, std::string& gbk) {
    bool complete = true;
    for (MoveAscii(text, gbk); !text.empty(); MoveAscii(text, gbk)) {
        const std::uint16_t code = TakeCode(text);
        if (code > 0xFF)
            gbk += static_cast<char>(code >> 8);
        gbk += code ? static_cast<char>(code) : '?';
        complete = complete && code;
    }
    return complete;
}

} // namespace

std::string FromGbk(std::string_view gbk) {
    std::string text;
    text.reserve(gbk.size() + gbk.size() / 2);
    for (MoveAscii(gbk, text); !gbk.empty(); MoveAscii(gbk, text))
        MoveDecoded(gbk, text);
    return text;
}

char* FromGbkTo(char* out, std::string_view gbk) {
    for (std::size_t at = 0; at < gbk.size();)
        if (ByteAt(gbk, at) < 0x80)
            *out++ = gbk[at++];
        else
            at += PutDecoded(out, gbk, at);
    return out;
}

std::optional<std::string> TryToGbk(std::string_view text) {
    std::string gbk;
    if (!Encode(text, gbk))
        return std::nullopt;
    return gbk;
}

std::string ToGbk(std::string_view text) {
    std::string gbk;
    Encode(text, gbk);
    return gbk;
}

std::string CutToGbkWidth(std::string_view text, std::size_t bytes) {
    std::size_t kept = 0;
    for (std::string_view rest = text; !rest.empty(); kept = text.size() - rest.size()) {
        std::size_t width = 1;
        if (ByteAt(rest, 0) < 0x80)
            rest.remove_prefix(1);
        else if (TakeCode(rest) > 0xFF)
            width = 2;
        if (width > bytes)
            break;
        bytes -= width;
    }
    return std::string(text.substr(0, kept));
}
