#pragma once

#include "services/HostContext.h"
#include "services/reference/HostTypes.h"

struct TRBusinFlag {
    std::int32_t l_busin_flag = 0;
    TShortString<1> c_busin_type;
    TShortString<50> vc_busin_caption;
};

enum class TFlagRange { All, Restricted };

/// The kinds of business operation; loaded at the first look-up.
class TBusinFlagDict {
public:
    void Load();
    void Clear();

    /// The flag's number when it has no caption.
    std::string GetCaption(int businFlag);
    /// `types` holds the wanted type characters; empty takes all.
    void FillFlags(TStringList& list, std::string_view types, TFlagRange range,
                   char separator = '|');

    void* HostOnly = nullptr;
    THostList<TRBusinFlag> Records;
    bool Loaded = false;
};

inline TBusinFlagDict& BusinFlags() {
    return *HostContext->BusinFlags;
}

namespace BusinFlag {
inline constexpr int AddThreshold = 20013;
inline constexpr int ModifyThreshold = 20014;
inline constexpr int DeleteThreshold = 20015;
} // namespace BusinFlag

enum class TReview { Counter, Other };

/// Whether operations of this kind wait for a review. False after a failure, which is shown.
bool IsBusinCheckEnabled(int businFlag, TReview review = TReview::Counter);
