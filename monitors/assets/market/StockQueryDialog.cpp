/*
 * Builds the dialog that asks whose stocks to query and turns the answer into a TStockQuery. The
 * radio choice drives the rest: it decides which boxes are enabled, and choosing projects offers
 * the departments and their projects anew. The base template does the layout and the enabling for
 * two kinds of boxes, while TStockHoldersDialog fills the lists and collects the ids. Query relies
 * on the enabling, since it reads ids from enabled boxes alone.
 */
#include "monitors/assets/market/StockQueryDialog.h"

#include "services/reference/OperatorScope.h"

namespace {

// A null caption leaves three choices, and the dialog then opens on the first.
TStringList HolderChoices(const char* topTen) {
    TStringList choices{"部门股票", "项目股票", "帐号股票"};
    if (topTen)
        choices.emplace_back(topTen);
    return choices;
}

} // namespace

template <class TBoxes>
TStockQueryDialog<TBoxes>::TStockQueryDialog(TComponent& owner, TFormInfo info,
                                             const TStringList& choices, std::string_view okCaption)
    : TForm(owner, std::move(info)),
      RadioGroup1(this, "RadioGroup1", "查询对象", choices, choices.size() > 3 ? 3 : 0),
      KvBitBtn1(this, "KvBitBtn1", okCaption, bkDefault) {
    // OnClick is not yet set when the group gets its first choice, so the boxes are matched to
    // that choice here.
    EnableChosen();
    RadioGroup1.OnClick = [this] {
        EnableChosen();
        if (QueryType() == TQueryType::Project)
            OfferProjects();
    };
    KvBitBtn1.OnClick = [this] { Close(mrOk); };
}

template <class TBoxes>
void TStockQueryDialog<TBoxes>::Arrange(const TLayout::TItems& ownFields) {
    Fields fields{
        Row{Boxes.BranchLabel, Boxes.Branch},
        Row{Boxes.ProjectLabel, Boxes.Project},
        Row{Boxes.AccountLabel, Boxes.Account},
        Row{lblStockcode, edtStockCode},
    };
    for (const TLayout& field : ownFields)
        fields.Add(field);
    SetContent(Column{RadioGroup1, fields, Stretch{}, Row{Stretch{}, KvBitBtn1, Button1}});
}

template <class TBoxes>
const TObjectLevel* TStockQueryDialog<TBoxes>::Level() const {
    // Indexed by the position of the radio button, 0 to 3, so the order must follow that of the
    // choices. The null in the last place stands for a query without a holder.
    constexpr const TObjectLevel* levels[] = {&BranchLevel, &ProjectLevel, &AccountLevel, nullptr};
    return levels[RadioGroup1.ItemIndex()];
}

template <class TBoxes>
void TStockQueryDialog<TBoxes>::EnableChosen() {
    Boxes.EnableFor(Level());
    SetControlsEnabled({&lblStockcode, &edtStockCode}, !Level());
}

// The template's members are defined here and not in the header, so each kind of box in use needs
// its instantiation, or linking fails.
template class TStockQueryDialog<TObjectTicks>;
template class TStockQueryDialog<TObjectChoice>;

TStockHoldersDialog::TStockHoldersDialog(TComponent& owner, TFormInfo info, const char* topTen)
    : TStockQueryDialog(owner, std::move(info), HolderChoices(topTen), "查 询") {
    // The query that this dialog returns has no field for a stock code, so the edit is hidden.
    SetControlsVisible({&lblStockcode, &edtStockCode}, false);
    Boxes.Branch.OnChange = [this] { cboBranch1Change(); };
    OpScope().FillBranches(Boxes.Branch.EditItems(), TBranchMode::GrantedAndOwn);
    OpScope().FillWorkgroups(Boxes.Account.EditItems());
}

TStockQuery TStockHoldersDialog::Query() const {
    // A disabled box can still hold ticks from an earlier choice. They count as empty, so after a
    // switch from projects to accounts no project ids go out.
    const auto ticked = [](const TKvCheckCombo& box) { return box.Enabled() ? box.Text() : ""; };
    return {QueryType(), ticked(Boxes.Branch), ticked(Boxes.Project), ticked(Boxes.Account)};
}

void TStockHoldersDialog::OfferProjects() {
    OpScope().FillBranches(Boxes.Branch.EditItems(), TBranchMode::GrantedAndOwn);
    cboBranch1Change();
}

void TStockHoldersDialog::cboBranch1Change() {
    if (!Boxes.Project.Enabled())
        return;
    OpScope().FillProjectsInBranches(Boxes.Project.EditItems(), Boxes.Branch.Text());
    // Must follow the refill, so that the ticks are measured against the new list of projects.
    Boxes.Project.DropUnoffered();
}
