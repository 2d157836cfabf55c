#pragma once

#include "platform/system/Text.h"

/// The host's data dictionary: the captions of coded values. The host implements it, and its
/// operations stand in the order of their slots.
class TSysDictionary {
public:
    virtual void GetCaption(int dictionaryNo, std::string_view value, std::string& caption) = 0;
    /// One item per entry: the value, the separator and the caption.
    virtual void FillItems(int dictionaryNo, TStringList& list, char separator = '|') = 0;
    virtual void GetValue(int dictionaryNo, std::string_view caption, std::string& value) = 0;
    virtual ~TSysDictionary() = default;

    std::string CaptionOf(int dictionaryNo, std::string_view value) {
        std::string caption;
        GetCaption(dictionaryNo, value, caption);
        return caption;
    }

    std::string ValueOf(int dictionaryNo, std::string_view caption) {
        std::string value;
        GetValue(dictionaryNo, caption, value);
        return value;
    }
};
