#pragma once

#include "platform/forms/Edits.h"

#include <optional>

/// Says whether the value is acceptable; a refused value keeps the focus.
using TValidateEvent = std::function<bool()>;

enum TEditKind { heDate = 1, heInteger = 2, heNumeric = 3, heString = 4, hePassword = 5 };

struct TKvEditOptions {
    TEditKind Kind = heString;
    /// What the edit's messages call the value.
    std::string Caption;
    std::string Text;
    bool AllowEmpty = true;
    /// The limits of a number; one that is absent is not in force.
    std::optional<double> Min;
    std::optional<double> Max;
    int NumericPrec = 2;
    /// Thousands separators once the value is validated, or already while it is typed.
    bool CommaUsed = false;
    bool CommaAtChange = false;
    /// A date has eight characters whatever this says.
    int MaxLength = 0;
    bool ReadOnly = false;
};

/// An edit that knows what kind of value it holds, and refuses any other.
class TKvEdit : public TEdit {
public:
    TKvEdit(TComponent* owner, std::string name, TKvEditOptions options = {});
    std::string ClassName() const override { return "TKvEdit"; }

    TEditKind Kind() const { return FOptions.Kind; }
    void SetKind(TEditKind kind);
    void SetAllowEmpty(bool allow);
    void SetNumericPrec(int decimals);

    /// A number comes without its separators.
    std::string GetAsString() const;
    /// 0 for a text that is no number; "5.0000" gives 5.
    int GetAsInteger() const;
    double GetAsFloat() const;
    /// Whether there is nothing but blanks.
    bool GetEmpty() const;

    bool Validate() override;

    /// Runs after the edit's own check has passed.
    TValidateEvent OnValidate;

private:
    bool CheckText();

    TKvEditOptions FOptions;
};
