/*
 * Builds a query dialog whose public controls hold the conditions for its caller. Its constructor
 * fills the lists from the reference services and gives the day edit and the code edit one shared
 * check.
 */
#include "monitors/assets/market/StockCodeCondiction.h"

#include "framework/monitor/MonitorControls.h"
#include "services/reference/Dictionaries.h"
#include "services/reference/Exchanges.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/StockCodes.h"

TfrmStockCodeCondiction::TfrmStockCodeCondiction(TComponent& owner)
    : TForm(owner, {"TfrmStockCodeCondiction", "查询条件", 320}) {
    SetContent(Column{
        Fields{
            Row{"资产组编号", hccmcboAssetGroup},
            Row{"设定N天", Row{hedDays, Stretch{}}},
            Row{"交易类别", KvcboExchType},
            Row{"证券代码", KvedtInterCode},
            Row{"停牌标志", KvcboStop},
        },
        Row{Stretch{}, KvbtnSave, BtnExit},
    });
    hedDays.SetHint("查询N天内的股票信息，如果N设置的过长，查询速度可能会比较慢");
    // The shared check looks at the stock code alone, so validating the day edit tests the code
    // too.
    KvedtInterCode.OnValidate = hedDays.OnValidate = [this] { return KvedtInterCodeValidate(); };

    OpScope().FillAssetGroups(hccmcboAssetGroup.EditItems());
    Exchanges().FillExchanges(KvcboExchType.EditItems());
    TStringList flags;
    Dictionary().FillItems(Dict::SuspensionFlag, flags);
    flags.emplace_back(AllItem);
    KvcboStop.SetItems(std::move(flags));
    // Selects the third item, which is the appended AllItem when the dictionary supplies two
    // flags.
    KvcboStop.SetItemIndex(2);
}

// An empty code passes; any other must be known to the stock codes, or a warning appears and the
// check fails.
bool TfrmStockCodeCondiction::KvedtInterCodeValidate() const {
    if (KvedtInterCode.GetEmpty() || StockCodes().Exists(KvedtInterCode.Text()))
        return true;
    ShowWarning("股票代码不存在！");
    return false;
}
