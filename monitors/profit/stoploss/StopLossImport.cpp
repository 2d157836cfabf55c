/*
 * Turns the rows of a dBase table or a workbook into TStopLossSetting values and sends them one at
 * a time. LoadLossSet picks the reader by the file's ending, and each reader has its own SettingOf
 * to build a setting from a row. Both hand the setting to a TRowWriter together with the objects
 * that it touches; the writer checks the operator's rights before it sends. Complete is set after
 * the last row, so each earlier exit leaves it false.
 */
#include "monitors/profit/stoploss/StopLossImport.h"

#include "framework/monitor/ObjectLevel.h"
#include "monitors/profit/stoploss/StopLossSetting.h"
#include "platform/forms/Boxes.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "platform/system/Workbook.h"
#include "services/dbase/KvDBFx.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/StockCodes.h"
#include "services/server/Packetx.h"

#include <algorithm>
#include <map>

namespace {

/// An object that a row names.
struct TNamedObject {
    // Points to one of the level objects, such as BranchLevel, and does not own it.
    const TObjectLevel* Level;
    std::string Id;
};

using TNamedObjects = std::vector<TNamedObject>;

/// Writes rows within the operator's scope, and asks him about the others.
class TRowWriter {
public:
    /// Whether the import goes on.
    bool Write(const TStopLossSetting& setting, const TNamedObjects& objects) {
        // The first object without a right decides: the row is not sent, and later objects are not
        // looked at. A yes returns true although nothing was saved, so true means "go on" and not
        // "written".
        for (const TNamedObject& object : objects)
            if (!GetRight(object))
                return MessageDlg(
                           Concat("对", object.Level->Noun, object.Id, "没有权限，是否继续？"),
                           mtInformation, mbYesNo) == mrYes;
        // Send has already reported its own failure. The message below adds that the import is
        // what failed, and false ends it.
        if (setting.Send()) {
            ++Saved;
            return true;
        }
        ShowError("止损阀值导入错误！");
        return false;
    }

    // Counts rows that were sent with success; rows skipped for want of a right are left out.
    int Saved = 0;

private:
    // The operator's objects of a level are fetched at the first question about that level and
    // kept as long as the writer lives, which is one import. A list that comes back empty is
    // fetched again at the next question.
    bool GetRight(const TNamedObject& object) {
        const TObjectLevel& level = *object.Level;
        TStringList& own = FOwnObjects[level.LevelType];
        if (own.empty()) {
            if (level == BranchLevel)
                OpScope().FillBranches(own, TBranchMode::GrantedAndOwn);
            else if (level == ProjectLevel)
                OpScope().FillProjects(own);
            else if (level == AccountLevel)
                OpScope().FillWorkgroups(own);
            else
                OpScope().FillAssetGroups(own);
        }
        // By number: a file may write an id as "11.00".
        const std::optional<int> id = TryReplyInt(object.Id);
        // The test of id comes first because two empty optionals compare equal: without it, an
        // unreadable id would match a list item whose first column is unreadable too.
        return id && std::ranges::any_of(own, [&](const std::string& item) {
                   return TryReplyInt(GetCol(item, 0)) == id;
               });
    }

    // Keyed by LevelType; the first column of each item is the object's number.
    std::map<int, TStringList> FOwnObjects;
};

/// What a figure counts: a percentage may be written as the sheet shows it, "12.5%".
enum class TMeasure { Amount, Percent };

/// A figure as the server reads it: "2,500" is 2500, and an empty one stays empty. Nothing for a
/// text that is no number.
std::optional<std::string> FigureOf(const std::string& text, TMeasure measure) {
    // Checked before parsing, so that an empty figure is told apart from a text that is no number.
    if (text.empty())
        return text;
    const std::optional<double> number =
        measure == TMeasure::Percent ? TryShownPercent(text) : TryShownToFloat(text);
    return number ? std::optional(FloatToStr(*number)) : std::nullopt;
}

// Runs from the widest object to the narrowest, so the question in TRowWriter names the department
// before the project and the project before the account.
TNamedObjects AccountPathOf(const TStopLossSetting& setting) {
    return {{&BranchLevel, IntToStr(setting.BranchId)},
            {&ProjectLevel, setting.ProjectId},
            {&AccountLevel, setting.WorkgroupId}};
}

TStopLossSetting SettingOf(const TKvDBFx& table, std::string_view fileName) {
    const auto text = [&](std::string_view field) { return table.FieldByName(field).AsString(); };
    // A date or a memo's block number would pass for a number.
    const auto number = [&](std::string_view field) {
        const TDbfField& read = table.FieldByName(field);
        // Character fields pass here because their text may hold a number; whether it does is left
        // to the code that uses it.
        if (const char type = read.Type(); type != 'N' && type != 'F' && type != 'C')
            throw Exception(Concat(fileName, "的字段", read.Name(), "不是数值字段"));
        return read.AsString();
    };
    // The server refuses a figure that is no number, and the import stops there.
    const auto figure = [&](std::string_view field, TMeasure measure) {
        const std::string read = number(field);
        return FigureOf(read, measure).value_or(read);
    };
    const std::string code = text("stockcode");
    // The table does not say whose setting a row is, so Unstated goes to the server as -1. The
    // exchange and the stock type are looked up from the code, not read from the file.
    return {.Holder = THolder::Unstated,
            .BranchId = TryReplyInt(number("branch")).value_or(0),
            // A numeric field may have decimals: "11.00" is project 11.
            .ProjectId = ReplyIntText(number("project")),
            .WorkgroupId = ReplyIntText(number("workgroup")),
            .ExchangeType = StockCodes().GetExchangeType(code),
            .StockType = StockCodes().GetStockType(code),
            .StockCode = code,
            .EstimatePrice = figure("estimate", TMeasure::Amount),
            .AbsoluteLoss = figure("absolute", TMeasure::Amount),
            .LossPrice = figure("lossprice", TMeasure::Amount),
            .LossPercent = figure("lossper", TMeasure::Percent),
            .PreLossPercent = figure("lossWarn", TMeasure::Percent),
            .PreProfitPercent = figure("profitWarn", TMeasure::Percent),
            .ProfitPercent = figure("profitper", TMeasure::Percent),
            .ProfitPrice = figure("profitpri", TMeasure::Amount)};
}

TLossImport ImportTable(std::string_view fileName) {
    TKvDBFx table;
    table.Access = TFileAccess::ReadOnly;
    table.SetFileName(fileName);
    TRowWriter writer;
    TLossImport import;
    for (table.Open(); !table.Eof(); table.Next()) {
        if (table.Deleted())
            continue;
        // The setting is built and sent before the next record is read, so a stop here leaves the
        // earlier records written.
        if (const TStopLossSetting setting = SettingOf(table, fileName);
            !writer.Write(setting, AccountPathOf(setting)))
            return import;
        import.Saved = writer.Saved;
    }
    import.Complete = true;
    return import;
}

// Column numbers of the sheet, counted from 1: scKind is 1 and scProfitPrice is 15. The order is
// the layout of the workbook, so a new entry in the middle shifts the columns after it.
// ImportWorkbook also takes the first and the last entry as the span of a row.
enum TSheetColumn {
    scKind = 1,
    scBranch,
    scProject,
    scAccount,
    scAssetGroup,
    scStockType,
    scStockCode,
    scEstimate,
    scAbsoluteLoss,
    scLossPrice,
    scLossPercent,
    scPreLossPercent,
    scPreProfitPercent,
    scProfitPercent,
    scProfitPrice,
};

/// Nothing for a row of an unknown kind.
std::optional<TStopLossSetting> SettingOf(const TWorksheet& sheet, int row) {
    // Indexed by the sheet's kind less one: 1 is a project, 2 an account, 3 an asset group. These
    // are not the values of THolder, where a project is 2.
    constexpr THolder Kinds[] = {THolder::Project, THolder::Account, THolder::AssetGroup};
    const auto cell = [&](TSheetColumn column, const char* blank = "") {
        const std::string text = Trim(sheet.Cell(row, column));
        return text.empty() ? blank : text;
    };
    // A cell that is no number stops the import, and is named.
    const auto refuse = [&](TSheetColumn column, const char* what) {
        // Returns the exception instead of throwing it, so that the throw stands in the calling
        // lambda, where it ends the path without a value.
        return EConvertError(
            Concat("单元格", CellName(row, column), "：'", cell(column), "'不是", what));
    };
    const auto integer = [&](TSheetColumn column, const char* blank = "") {
        if (const std::optional<int> number = TryStrToInt(cell(column, blank)))
            return *number;
        throw refuse(column, "有效的整数");
    };
    const auto figure = [&](TSheetColumn column, TMeasure measure = TMeasure::Amount) {
        if (std::optional<std::string> number = FigureOf(cell(column), measure))
            return *number;
        throw refuse(column, "有效的数值");
    };
    // Never blank here, because ImportWorkbook stops at the first row with a blank kind.
    const int kind = integer(scKind);
    if (kind < 1 || kind > std::ssize(Kinds))
        return std::nullopt;

    // Both numbers are read for all three kinds, so a bad department cell stops the import even in
    // an asset group's row that does not use it.
    const int branchId = integer(scBranch, "-1");
    const int assetGroupId = integer(scAssetGroup, "-1");
    TStopLossSetting setting{.Holder = Kinds[kind - 1],
                             .ExchangeType = StockCodes().GetExchangeType(cell(scStockCode)),
                             .StockType = cell(scStockType),
                             .StockCode = cell(scStockCode),
                             .LossPercent = figure(scLossPercent, TMeasure::Percent)};
    // An asset group has a loss percentage alone. The other figures keep their default "0", and
    // department, project and account stay at -1.
    if (setting.Holder == THolder::AssetGroup) {
        setting.AssetGroupId = assetGroupId;
        return setting;
    }
    const bool ofProject = setting.Holder == THolder::Project;
    setting.BranchId = branchId;
    // A blank project becomes "-2" in a project's row and "-1" in an account's row. In a project's
    // row the account cell is ignored and ProjectWide is sent.
    setting.ProjectId = cell(scProject, ofProject ? ProjectWide : "-1");
    setting.WorkgroupId = ofProject ? ProjectWide : cell(scAccount, "-1");
    // An empty cell replaces the default "0" by an empty text. When several cells are bad, the
    // order of these calls decides which one is named.
    setting.EstimatePrice = figure(scEstimate);
    setting.AbsoluteLoss = figure(scAbsoluteLoss);
    setting.LossPrice = figure(scLossPrice);
    setting.PreLossPercent = figure(scPreLossPercent, TMeasure::Percent);
    setting.PreProfitPercent = figure(scPreProfitPercent, TMeasure::Percent);
    setting.ProfitPercent = figure(scProfitPercent, TMeasure::Percent);
    setting.ProfitPrice = figure(scProfitPrice);
    return setting;
}

/// In a sheet an id up to 0 names no object.
TNamedObjects ObjectsOfSheetRow(const TStopLossSetting& setting) {
    // An account's row with department 5, project 11 and no account leaves two objects to check,
    // since the account and the asset group are -1. An id that is no whole number counts as 1 here
    // and is kept, so that GetRight judges it.
    TNamedObjects objects = AccountPathOf(setting);
    objects.push_back({&AssetGroupLevel, IntToStr(setting.AssetGroupId)});
    std::erase_if(objects,
                  [](const TNamedObject& object) { return StrToIntDef(object.Id, 1) <= 0; });
    return objects;
}

TLossImport ImportWorkbook(std::string_view fileName) {
    std::optional<TWorksheet> sheet;
    try {
        // The optional lets the sheet be opened inside the try and still be used after it.
        sheet.emplace(fileName);
    } catch (const Exception&) {
        ShowError(Concat("打开文件失败:", fileName));
        return {};
    }

    TLossImport import;
    // An exception from SettingOf ends up here. The result lives outside the lambda, so it keeps
    // the count of rows saved before the failure.
    ReportFailure("阀值导入时发生异常！", [&] {
        TRowWriter writer;
        // Row 1 is not read. With kinds in rows 2 to 4 and none in row 5, BlankRow is 5 and
        // LeftOut lists the filled rows from 5 on.
        int row = 2;
        for (; !Trim(sheet->Cell(row, scKind)).empty(); ++row) {
            const std::optional<TStopLossSetting> setting = SettingOf(*sheet, row);
            if (!setting)
                return ShowError("预警类型错误！请检查EXCEL文件！");
            if (!writer.Write(*setting, ObjectsOfSheetRow(*setting)))
                return;
            import.Saved = writer.Saved;
        }
        import.Complete = true;
        import.BlankRow = row;
        import.LeftOut = sheet->FilledRows(row, scKind, scProfitPrice);
    });
    return import;
}

} // namespace

TLossImport LoadLossSet(std::string_view fileName) {
    // ImportWorkbook reports its own failures, whereas ImportTable lets exceptions out and is
    // wrapped below. Any ending but ".dbf", in whatever case, is taken for a workbook.
    if (!LowerCase(fileName).ends_with(".dbf"))
        return ImportWorkbook(fileName);
    TLossImport import;
    ReportFailure({}, [&] { import = ImportTable(fileName); });
    return import;
}
