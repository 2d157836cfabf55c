#pragma once

#include "framework/grid/Column.h"

/// The columns in which the monitors of price rise and of amplitude list their stocks.
inline TColumns StockPriceColumns(const char* ratioCaption, const TCellFormat& exchange,
                                  const TCellFormat& price) {
    // clang-format off
    return {
        {"l_start_date",    "起始日期",   80},
        {"l_end_date",      "当前日期",   80},
        {"vc_stock_code",   "股票代码",   80},
        {"vc_stock_name",   "股票名称",   80},
        {"c_exchange_type", "交易类别",   80, exchange},
        {"en_last_price",   "最新价格",   80, price},
        {"stockratio",      ratioCaption, 80, TwoDecimals},
        {"status",          "状态",       80, LevelName},
    };
    // clang-format on
}
