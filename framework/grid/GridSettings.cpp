/*
 * Reads and writes what a user has set for one grid: stripes, value colours, decimals and title.
 * Most of it lies as text under the grid's registry key, the title format in the ini file, and one
 * pair of stripe colours under a key that grids share. Missing or unreadable numbers fall back to
 * defaults instead of raising. The system's decimals are asked for once and kept for the whole
 * module until ForgetSystemPrecisions is called.
 */
#include "framework/grid/GridSettings.h"

#include "framework/grid/GridLayout.h"
#include "platform/forms/Boxes.h"
#include "platform/kvgear/Dxtl.h"
#include "platform/system/Gbk.h"
#include "platform/system/IniFile.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "services/HostContext.h"
#include "services/ModuleServices.h"
#include "services/reference/SysConfig.h"

#include <algorithm>

namespace {

constexpr std::size_t ValueWidth = 32;
constexpr std::string_view TitleFormatKey = "vc_config_sfmt";

// Shared by all grids of the module; empty means not asked yet.
std::optional<TPrecisions> SystemPrecisions;

// Raises if either read fails, so a half-read pair is never kept.
TPrecisions AskSystemPrecisions() {
    const int amount = GetSysConfig().ReadIntConfig(Config::AmountPrecision);
    return {amount, GetSysConfig().ReadIntConfig(Config::PricePrecision)};
}

TRegistryKey SharedColorsKey() {
    return TRegistryKey(RegistryRoot + "统一颜色");
}

// Every value is kept as text.

int ReadNumber(const TRegistryKey& key, std::string_view name, int fallback) {
    // Text that is no number, such as that of a value not yet written, gives the fallback.
    return StrToIntDef(key.ReadString(name), fallback);
}

void WriteText(const TRegistryKey& key, std::string_view name, std::string_view text) {
    key.WriteString(name, text);
}

void WriteNumber(const TRegistryKey& key, std::string_view name, int number) {
    WriteText(key, name, IntToStr(number));
}

TRowColors ReadColorPair(const TRegistryKey& key, TColor fallback) {
    return {ReadNumber(key, "FirstColor", fallback), ReadNumber(key, "SecondColor", fallback)};
}

void WriteColorPair(const TRegistryKey& key, TRowColors colors) {
    WriteNumber(key, "FirstColor", colors.First);
    WriteNumber(key, "SecondColor", colors.Second);
}

} // namespace

TRegistryKey TGridSettings::Registry(int layoutIndex) const {
    return TRegistryKey(RegistryRoot + GridKeyPath(FKey, FGrid, layoutIndex));
}

// A pair that was never stored reads as the grid's own colour twice, which makes no stripes.
TRowColorSettings TGridSettings::ReadRowColorSettings() const {
    const int mode = ReadNumber(Registry(), "BackColorMode", int(TBackColorMode::Shared));
    return {TBackColorMode(mode), ReadColorPair(Registry(), FGrid.Color()),
            ReadColorPair(SharedColorsKey(), FGrid.Color())};
}

void TGridSettings::Write(const TRowColorSettings& colors) const {
    WriteNumber(Registry(), "BackColorMode", int(colors.Mode));
    WriteColorPair(Registry(), colors.Own);
    // This pair is read by every grid in Shared mode, so saving one grid's settings can change the
    // stripes of others.
    WriteColorPair(SharedColorsKey(), colors.Shared);
}

TRowColors TGridSettings::ReadRowColors() const {
    // A grid that was never set up has no stripes, whatever other grids share.
    if (!Registry().Exists())
        return {FGrid.Color(), FGrid.Color()};
    const auto [mode, own, shared] = ReadRowColorSettings();
    // Two equal colours are how TGridColors recognises a grid without stripes.
    if (mode == TBackColorMode::Plain)
        return {own.First, own.First};
    return mode == TBackColorMode::Own ? own : shared;
}

TValueColorSettings TGridSettings::ReadValueColors() const {
    const TRegistryKey key = Registry();
    TValueColorSettings settings{key.ReadString("FieldName"), key.ReadString("FieldName2"),
                                 TColorMatch(ReadNumber(key, "iColorsSetType", 0))};
    const TStringList values = GetCols(key.ReadString("Values"));
    const std::string colors = key.ReadString("Colors");
    // The smaller number wins: a "Count" of 5 with three stored values gives three entries. A
    // negative count gives none.
    const int count = std::min<int>(ReadNumber(key, "Count", 0), values.size());
    for (int i = 0; i < count; ++i)
        settings.Colors.push_back(
            {CutToGbkWidth(values[i], ValueWidth), StrToIntDef(GetCol(colors, i), clBlack)});
    return settings;
}

void TGridSettings::Write(const TValueColorSettings& settings) const {
    std::string values;
    std::string colors;
    // Values and colours are two lists matched by position, so both must grow by one field per
    // entry.
    for (const TRValueColor& entry : settings.Colors) {
        AppendField(values, entry.Value);
        AppendField(colors, IntToStr(entry.Color));
    }
    const TRegistryKey key = Registry();
    WriteText(key, "Values", values);
    WriteText(key, "Colors", colors);
    WriteNumber(key, "Count", settings.Colors.size());
    WriteText(key, "FieldName", settings.Field);
    WriteText(key, "FieldName2", settings.Caption);
    WriteNumber(key, "iColorsSetType", int(settings.Match));
}

// Compares the whole value with the stored list, regardless of "Count". An unlisted value gives
// nothing, while a listed one whose colour is no number gives the caller's substitute.
std::optional<TColor> TGridSettings::ColorOf(std::string_view value, TColor unreadable) const {
    const TStringList values = GetCols(Registry().ReadString("Values"));
    const auto found = std::ranges::find(values, value);
    if (found == values.end())
        return std::nullopt;
    return StrToIntDef(GetCol(Registry().ReadString("Colors"), found - values.begin()), unreadable);
}

TPrecisions TGridSettings::ReadPrecisions() const {
    const TPrecisions defaults;
    try {
        // After a failed read the first call shows the message and returns the defaults; later
        // calls find the defaults stored here and stay silent.
        if (!SystemPrecisions) {
            SystemPrecisions = defaults; // what a failed read leaves for the module's life
            SystemPrecisions = AskSystemPrecisions();
        }
        TPrecisions precisions = *SystemPrecisions;
        // The grid's own decimals replace the system's pair as a whole: if only "AmountPrec" is
        // stored, the price takes its default, not the system's value.
        if (const TRegistryKey key = Registry(); ReadNumber(key, "PrecMode", 0) != 0)
            precisions = {ReadNumber(key, "AmountPrec", defaults.Amount),
                          ReadNumber(key, "PricePrec", defaults.Price)};
        // Applies to both sources. An amount of 0 decimals is valid and stays.
        if (precisions.Price == 0)
            precisions.Price = defaults.Price;
        return precisions;
    } catch (const Exception& error) {
        ShowMessage(Concat("取价格数量精度失败", error.what()));
        return defaults;
    }
}

// Setting "PrecMode" to 1 detaches the grid from the system's decimals, even if the numbers
// written are the same.
void TGridSettings::Write(const TPrecisions& precisions) const {
    WriteNumber(Registry(), "PrecMode", 1);
    WriteNumber(Registry(), "AmountPrec", precisions.Amount);
    WriteNumber(Registry(), "PricePrec", precisions.Price);
}

std::string TGridSettings::TitleSection() const {
    return Concat(FKey, '_', FGrid.Name());
}

std::string TGridSettings::ReadTitleFormat() const {
    const std::string format =
        TIniFile(GetIniFileName()).ReadString(TitleSection(), TitleFormatKey);
    // Storing an empty format therefore brings back the grid's own title.
    return format.empty() ? FGrid.GetMyTitle() : format;
}

void TGridSettings::WriteTitleFormat(std::string_view format) const {
    TIniFile(GetIniFileName()).WriteString(TitleSection(), TitleFormatKey, format);
}

void TGridSettings::Erase(int layoutIndex) const {
    // Existence is asked just before each erasure, so an index that leads to the same key twice
    // does not raise on the second pass. A failure on the first key leaves the second in place.
    for (const TRegistryKey& key : {Registry(), Registry(layoutIndex)})
        if (key.Exists() && !key.Erase())
            throw Exception(Concat("无法删除注册表项 ", key.Path()));
}

// The next ReadPrecisions asks again. After a failed read this is the only way to replace the
// defaults that were kept.
void ForgetSystemPrecisions() {
    SystemPrecisions.reset();
}
