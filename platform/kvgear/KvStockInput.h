#pragma once

#include "platform/kvgear/KvLists.h"

/// A security's code, completed by code, name or assistant code. Its items are lines of code,
/// report code, exchange name, name, exchange type and assistant code.
class TKvStockInput : public TKvItemsControl {
public:
    TKvStockInput(TComponent* owner, std::string name);
    ~TKvStockInput() override;
    std::string ClassName() const override { return "TKvStockInput"; }

    std::string Text() const;
    void SetText(std::string_view code);
    /// Of the code in the input; empty when the items do not know it.
    std::string ExchangeType() const;
    std::string StockName() const;
    /// Puts a code in, with the exchange that is meant where several have it.
    void SelectStock(std::string_view code, std::string_view exchangeType);

    bool Validate() override;

    /// Also follows a change that the program makes.
    TNotifyEvent OnChange;
    TNotifyEvent OnClick;
    TNotifyEvent OnKeyUp;
    TValidateEvent OnValidate;

protected:
    void ItemsChanged() override;

private:
    struct TStock;

    const TStock* Current() const;
    void OfferForTyped();
    void Offer(std::string_view typed);
    void CompleteName();

    std::vector<TStock> FStocks;
    /// Of each row of the list, its place in FStocks.
    std::vector<std::size_t> FOffered;
    /// The exchange that was chosen with the code in the input.
    std::string FMeantCode;
    std::string FMeantExchange;
};
