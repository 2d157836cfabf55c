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
    const TObjectLevel* Level;
    std::string Id;
};

using TNamedObjects = std::vector<TNamedObject>;

/// Writes rows within the operator's scope, and asks him about the others.
class TRowWriter {
public:
    /// Whether the import goes on.
    bool Write(const TStopLossSetting& setting, const TNamedObjects& objects) {
        for (const TNamedObject& object : objects)
            if (!GetRight(object))
                return MessageDlg(
                           Concat("对", object.Level->Noun, object.Id, "没有权限，是否继续？"),
                           mtInformation, mbYesNo) == mrYes;
        if (setting.Send())
            return true;
        ShowError("止损阀值导入错误！");
        return false;
    }

private:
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
        return id && std::ranges::any_of(own, [&](const std::string& item) {
                   return TryReplyInt(GetCol(item, 0)) == id;
               });
    }

    std::map<int, TStringList> FOwnObjects;
};

/// A figure as the server reads it: "2,500" is 2500, and an empty one stays empty. Nothing for a
/// text that is no number.
std::optional<std::string> FigureOf(const std::string& text) {
    if (text.empty())
        return text;
    const std::optional<double> number = TryShownToFloat(text);
    return number ? std::optional(FloatToStr(*number)) : std::nullopt;
}

TNamedObjects AccountPathOf(const TStopLossSetting& setting) {
    return {{&BranchLevel, IntToStr(setting.BranchId)},
            {&ProjectLevel, setting.ProjectId},
            {&AccountLevel, setting.WorkgroupId}};
}

TStopLossSetting SettingOf(const TKvDBFx& table) {
    const auto text = [&](std::string_view field) { return table.FieldByName(field).AsString(); };
    // The server refuses a figure that is no number, and the import stops there.
    const auto figure = [&](std::string_view field) {
        const std::string read = text(field);
        return FigureOf(read).value_or(read);
    };
    const std::string code = text("stockcode");
    return {.Holder = THolder::Unstated,
            .BranchId = TryReplyInt(text("branch")).value_or(0),
            // A numeric field may have decimals: "11.00" is project 11.
            .ProjectId = ReplyIntText(text("project")),
            .WorkgroupId = ReplyIntText(text("workgroup")),
            .ExchangeType = StockCodes().GetExchangeType(code),
            .StockType = StockCodes().GetStockType(code),
            .StockCode = code,
            .EstimatePrice = figure("estimate"),
            .AbsoluteLoss = figure("absolute"),
            .LossPrice = figure("lossprice"),
            .LossPercent = figure("lossper"),
            .PreLossPercent = figure("lossWarn"),
            .PreProfitPercent = figure("profitWarn"),
            .ProfitPercent = figure("profitper"),
            .ProfitPrice = figure("profitpri")};
}

bool ImportTable(std::string_view fileName) {
    TKvDBFx table;
    table.Access = TFileAccess::ReadOnly;
    table.SetFileName(fileName);
    TRowWriter writer;
    for (table.Open(); !table.Eof(); table.Next())
        if (const TStopLossSetting setting = SettingOf(table);
            !writer.Write(setting, AccountPathOf(setting)))
            return false;
    return true;
}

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
    constexpr THolder Kinds[] = {THolder::Project, THolder::Account, THolder::AssetGroup};
    const auto cell = [&](TSheetColumn column, const char* blank = "") {
        const std::string text = Trim(sheet.Cell(row, column));
        return text.empty() ? blank : text;
    };
    // A figure that is no number stops the import, as an id does.
    const auto figure = [&](TSheetColumn column) {
        const std::string text = cell(column);
        if (std::optional<std::string> number = FigureOf(text))
            return *number;
        throw EConvertError(Concat("'", text, "'不是有效的数值"));
    };
    const int kind = StrToInt(cell(scKind));
    if (kind < 1 || kind > std::ssize(Kinds))
        return std::nullopt;

    const int branchId = StrToInt(cell(scBranch, "-1"));
    const int assetGroupId = StrToInt(cell(scAssetGroup, "-1"));
    TStopLossSetting setting{.Holder = Kinds[kind - 1],
                             .ExchangeType = StockCodes().GetExchangeType(cell(scStockCode)),
                             .StockType = cell(scStockType),
                             .StockCode = cell(scStockCode),
                             .LossPercent = figure(scLossPercent)};
    if (setting.Holder == THolder::AssetGroup) {
        setting.AssetGroupId = assetGroupId;
        return setting;
    }
    const bool ofProject = setting.Holder == THolder::Project;
    setting.BranchId = branchId;
    setting.ProjectId = cell(scProject, ofProject ? ProjectWide : "-1");
    setting.WorkgroupId = ofProject ? ProjectWide : cell(scAccount, "-1");
    setting.EstimatePrice = figure(scEstimate);
    setting.AbsoluteLoss = figure(scAbsoluteLoss);
    setting.LossPrice = figure(scLossPrice);
    setting.PreLossPercent = figure(scPreLossPercent);
    setting.PreProfitPercent = figure(scPreProfitPercent);
    setting.ProfitPercent = figure(scProfitPercent);
    setting.ProfitPrice = figure(scProfitPrice);
    return setting;
}

/// In a sheet an id up to 0 names no object.
TNamedObjects ObjectsOfSheetRow(const TStopLossSetting& setting) {
    TNamedObjects objects = AccountPathOf(setting);
    objects.push_back({&AssetGroupLevel, IntToStr(setting.AssetGroupId)});
    std::erase_if(objects,
                  [](const TNamedObject& object) { return StrToIntDef(object.Id, 1) <= 0; });
    return objects;
}

bool ImportWorkbook(std::string_view fileName) {
    std::optional<TWorksheet> sheet;
    try {
        sheet.emplace(fileName);
    } catch (const Exception&) {
        ShowError(Concat("打开文件失败:", fileName));
        return false;
    }

    bool complete = false;
    ReportFailure("阀值导入时发生异常！", [&] {
        TRowWriter writer;
        for (int row = 2; !Trim(sheet->Cell(row, scKind)).empty(); ++row) {
            const std::optional<TStopLossSetting> setting = SettingOf(*sheet, row);
            if (!setting)
                return ShowError("预警类型错误！请检查EXCEL文件！");
            if (!writer.Write(*setting, ObjectsOfSheetRow(*setting)))
                return;
        }
        complete = true;
    });
    return complete;
}

} // namespace

bool LoadLossSet(std::string_view fileName) {
    if (!LowerCase(fileName).ends_with(".dbf"))
        return ImportWorkbook(fileName);
    bool complete = false;
    ReportFailure({}, [&] { complete = ImportTable(fileName); });
    return complete;
}
