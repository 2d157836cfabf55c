#pragma once

#include "services/HostContext.h"
#include "services/reference/HostTypes.h"

struct TREntrustDirection {
    TShortString<1> c_entrust_direction;
    TShortString<8> vc_direction_name;
    TShortString<1> c_stock_bs;
    TShortString<1> c_fund_bs;
    TShortString<1> c_report_bs;
    TShortString<36> vc_direction_caption;
};

/// The directions of an order; loaded at the first look-up.
class TEntrustDirectionDict {
public:
    static constexpr std::string_view AllDirections = "all";

    void Load();
    void Clear();

    /// The direction itself when it is unknown.
    std::string GetName(std::string_view direction);
    /// "1" for a purchase, "2" for a sale. Raises when the direction has none.
    std::string GetReportDirection(std::string_view direction);
    /// `directions` holds the wanted codes.
    void FillDirections(TStringList& list, std::string_view directions = AllDirections,
                        char separator = '|');

    void* HostOnly = nullptr;
    THostList<TREntrustDirection> Records;
    bool Loaded = false;

private:
    const TREntrustDirection* Find(std::string_view direction);
};

inline TEntrustDirectionDict& EntrustDirections() {
    return *HostContext->EntrustDirections;
}
