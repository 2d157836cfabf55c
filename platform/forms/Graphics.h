#pragma once

#include <cstdint>
#include <string>

/// A colour as 0x00BBGGRR, the form in which settings store it.
using TColor = std::int32_t;

constexpr TColor Rgb(int red, int green, int blue) {
    return red | green << 8 | blue << 16;
}

inline constexpr TColor clBlack = Rgb(0, 0, 0);
inline constexpr TColor clWhite = Rgb(255, 255, 255);
inline constexpr TColor clRed = Rgb(255, 0, 0);
inline constexpr TColor clGreen = Rgb(0, 128, 0);
inline constexpr TColor clBlue = Rgb(0, 0, 255);
inline constexpr TColor clOlive = Rgb(128, 128, 0);
inline constexpr TColor clFuchsia = Rgb(255, 0, 255);
inline constexpr TColor clPurple = Rgb(128, 0, 128);
inline constexpr TColor clMaroon = Rgb(128, 0, 0);
inline constexpr TColor clBtnFace = Rgb(240, 240, 240);

struct TFont {
    /// Empty for the application's own face.
    std::string Name;
    /// In points: 9 is 12 pixels.
    int Size = 9;
    TColor Color = clBlack;
    bool Bold = false;
    bool Italic = false;

    bool operator==(const TFont&) const = default;
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};
