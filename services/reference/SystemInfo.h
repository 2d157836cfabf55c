#pragma once

#include "services/HostContext.h"
#include "services/reference/HostTypes.h"

/// The company and its business date; loaded at the first look-up.
class TSystemInfo {
public:
    void Load();

    /// The business date, and the one before it; 0 when they cannot be read.
    int GetInitDate();
    int GetLastInitDate();

    void* HostOnly = nullptr;
    bool Loaded = false;
    THostText vc_company_name;
    THostText vc_company_caption;
    std::int32_t l_lastinit_date = 0;
    std::int32_t l_init_date = 0;
    THostText vc_product_id;
    TShortString<1> c_liquidate_match;
    TShortString<1> c_square_match;
    TShortString<1> c_liquidate_flag;
    /// By backup type, in the host's order.
    TShortString<1> BackupFlag1;
    TShortString<1> BackupFlag3;
    TShortString<1> BackupFlag4;
    TShortString<1> BackupFlag2;
};

inline TSystemInfo& SystemInfo() {
    return *HostContext->SystemInfo;
}
