/*
 * Keeps what the controls of a form hold, in the registry or in the ini file, and puts it back.
 * ForEachControl walks the form's components, finds the rule for those that the filter names, and
 * hands both to the step of the calling function. The rule says which properties go to which
 * store: the registry takes several named values for a control, the ini file one. TControlSnapshot
 * holds a form's state in memory through the ini property of the same rules, and ShowConditions
 * uses it for a dialog that ends without OK.
 */
#include "framework/monitor/ControlStates.h"

#include "platform/forms/Boxes.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menus.h"
#include "platform/kvgear/Dxtl.h"
#include "platform/kvgear/Kvctrls.h"
#include "platform/system/IniFile.h"
#include "platform/system/Numbers.h"
#include "platform/system/Registry.h"
#include "services/HostContext.h"
#include "services/ModuleServices.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

/// One stored property of a control. Both stores keep it as text.
struct TProperty {
    /// Its name in the registry.
    std::string_view Name;
    // Taken when the store has no such value. Both views end up in the static rules, so they must
    // refer to text that lives as long, as literals do.
    std::string_view Default;
    std::function<std::string(TComponent&)> Get;
    std::function<void(TComponent&, std::string_view)> Set;
};

// Wraps a getter and a setter of one class for use on any component. The static_cast checks
// nothing, so a rule may hold the property only if its Fits lets through nothing but controls of
// that class.
template <class Control>
TProperty Property(std::string_view name, std::string_view fallback, auto get, auto set) {
    return {name, fallback,
            [=](TComponent& it) { return std::invoke(get, static_cast<Control&>(it)); },
            [=](TComponent& it, std::string_view text) {
                std::invoke(set, static_cast<Control&>(it), text);
            }};
}

/// Flags are stored as the numbers 1 and 0.
template <class Control>
TProperty Number(std::string_view name, std::string_view fallback, auto get, auto set) {
    return Property<Control>(
        name, fallback, [=](Control& it) { return IntToStr(std::invoke(get, it)); },
        [=](Control& it, std::string_view text) {
            // A stored text that is no number counts as the fallback: "abc" under ENABLED enables
            // the control. The fallback itself must be a number, as StrToInt reads it.
            std::invoke(set, it, StrToIntDef(text, StrToInt(fallback)));
        });
}

template <class Control>
TProperty Text() {
    return Property<Control>("TEXT", "", &Control::Text, &Control::SetText);
}

template <class Control>
TProperty Checked() {
    return Number<Control>("CHECKED", "0", &Control::Checked, &Control::SetChecked);
}

/// The same property, restored without running the handler.
template <class Control>
TProperty Quiet(TProperty property, TNotifyEvent Control::*event) {
    // The capture copies the old Set before the assignment replaces it, so the wrapper calls the
    // plain setter and not itself.
    property.Set = [event, set = property.Set](TComponent& it, std::string_view text) {
        TNotifyEvent& handler = static_cast<Control&>(it).*event;
        // The event is empty while the value is set, so a control that fires it on a change
        // reaches no handler.
        auto detached = std::exchange(handler, nullptr);
        set(it, text);
        handler = std::move(detached);
    };
    return property;
}

// Holds for derived classes too, so in the table of rules a derived class must stand before its
// base if it needs a rule of its own.
template <class Control>
bool Is(TComponent& it) {
    return dynamic_cast<Control*>(&it);
}

// An edit for passwords does not fit, which keeps this rule from writing its text to either store.
bool IsOpenEdit(TComponent& it) {
    const auto* edit = dynamic_cast<TKvEdit*>(&it);
    return edit && edit->Kind() != hePassword;
}

// Menu items that do not tick themselves are commands and have no state to keep.
bool IsCheckingItem(TComponent& it) {
    const auto* item = dynamic_cast<TMenuItem*>(&it);
    return item && item->AutoCheck();
}

// How one kind of control is stored.
struct TRule {
    bool (*Fits)(TComponent&);
    std::vector<TProperty> InRegistry;
    // Empty for a control that the ini file and the snapshot pass over.
    std::optional<TProperty> InIni;
};

/// The first rule that fits a control decides.
std::vector<TRule> MakeRules() {
    const auto text = Text<TEdit>();
    const auto ticks = Quiet(Text<TKvCheckCombo>(), &TKvCheckCombo::OnChange);
    // The tick exists in two forms that differ in Set alone. A radio button is restored quietly
    // from the registry, but with its handler running from the ini file.
    const auto checked = Checked<TCheckControl>();
    const auto quietChecked = Quiet(checked, &TCheckControl::OnClick);
    const auto itemChecked = Checked<TMenuItem>();
    const auto enabled =
        Number<TControl>("ENABLED", "1", &TControl::Enabled, &TControl::SetEnabled);
    const auto index =
        Number<TKvComboBox>("ITEMINDEX", "0", &TKvComboBox::ItemIndex, &TKvComboBox::SetItemIndex);
    // The registry keeps a combo box by its position, the ini file by its value, which still finds
    // the item when the list has changed its order. The name is empty because an ini entry goes by
    // the name of the control.
    const auto value =
        Property<TKvComboBox>("", "", &TKvComboBox::GetAsString, &TKvComboBox::SelectValueOrFirst);
    const auto code = Quiet(Text<TKvStockInput>(), &TKvStockInput::OnChange);
    // Tag is a data member: std::invoke can read it through the member pointer, but writing it
    // takes a lambda.
    const auto tag = Number<TComponent>("", "0", &TComponent::Tag,
                                        [](TComponent& it, int number) { it.Tag = number; });
    // clang-format off
    return {
        {IsOpenEdit,        {text, enabled},         text},
        {Is<TKvCheckCombo>, {ticks, enabled},        ticks},
        {Is<TKvCheckBox>,   {quietChecked, enabled}, quietChecked},
        {Is<TKvComboBox>,   {index, enabled},        value},
        {Is<TKvStockInput>, {},                      code},
        {Is<TSpeedButton>,  {enabled},               tag},
        {IsCheckingItem,    {itemChecked},           itemChecked},
        {Is<TCheckBox>,     {checked},               checked},
        {Is<TRadioButton>,  {quietChecked},          checked},
        {Is<TdxTreeList>,   {},                      {}}, // stores its own layout
        {Is<TLabel>,        {},                      tag},
    };
    // clang-format on
}

// Components outside the filter, or without a rule, are passed over silently. A step may add
// components but must not delete one that is still to come, since the copied list holds plain
// pointers.
void ForEachControl(TComponent& form, std::string_view classFilter,
                    const std::function<void(TComponent&, const TRule&)>& step) {
    // Built at the first call and shared by all forms; the rules hold no state of a control.
    static const auto rules = MakeRules();
    if (classFilter.empty())
        classFilter = "TKVCHECKBOX";
    // A copy, since a handler that runs meanwhile may give the form further components.
    for (TComponent* control : std::vector(form.Components())) {
        if (!Contains(classFilter, UpperCase(control->ClassName())))
            continue;
        const auto rule = std::ranges::find_if(rules, [&](auto& it) { return it.Fits(*control); });
        if (rule != rules.end())
            step(*control, *rule);
    }
}

// Drops the leading letter of the class name: "TRiskForm" gives "RiskForm".
std::string FormKeyName(const TComponent& form) {
    return form.ClassName().substr(1);
}

// Nothing is put between prefix and form, so the prefix must end with its own backslash. "Root\",
// a TRiskForm and its control "Box1" give the key "Root\RiskForm" with the subkey "BOX1".
TRegistryKey KeyOf(std::string_view prefix, const TComponent& form, const TComponent& control) {
    return TRegistryKey(Concat(prefix, FormKeyName(form))).SubKey(UpperCase(control.Name()));
}

// Here the prefix comes last and the grid's name keeps its case, so a layout lies under another
// key than the one from KeyOf.
std::string LayoutKeyOf(std::string_view prefix, const TComponent& form, const TComponent& grid) {
    return Concat(RegistryRoot, FormKeyName(form), '\\', grid.Name(), prefix);
}

// Uses the form's name, not its class as the registry does: menu id 12 and "Cond" give "12Cond".
std::string IniSectionOf(int menuId, const TComponent& form) {
    return IntToStr(menuId) + form.Name();
}

} // namespace

void SaveWindowSettings(const TForm& window, const std::vector<TNotifyEvent>& steps) {
    std::optional<std::string> firstFailure;
    for (const TNotifyEvent& step : steps) {
        // The try stands inside the loop, so that a failed step ends itself and not those behind
        // it.
        try {
            step();
        } catch (const std::exception& failure) {
            // Mostly the others fail for the same reason, such as a full disk.
            if (!firstFailure)
                firstFailure = failure.what();
        }
    }
    // Told after the loop, when the remaining steps have already run.
    if (firstFailure)
        ShowError(Concat(Trim(window.Caption()), "的设置未能保存：", *firstFailure));
}

// Swallows Exception and what derives from it; an error of another type still reaches the caller.
void SaveWhileOpening(const TNotifyEvent& step) {
    try {
        step();
    } catch (const Exception&) {
    }
}

void SaveControlStates(std::string_view keyPrefix, TComponent& form, std::string_view classFilter) {
    ForEachControl(form, classFilter, [&](TComponent& control, const TRule& rule) {
        const auto key = KeyOf(keyPrefix, form, control);
        for (const TProperty& property : rule.InRegistry)
            key.WriteString(property.Name, property.Get(control));
        if (const auto* grid = dynamic_cast<TdxTreeList*>(&control)) {
            // The rule of a tree list writes no property that would bring this key into being, and
            // RestoreControlStates passes over a control whose key does not exist.
            key.Create();
            grid->SaveToRegistry(LayoutKeyOf(keyPrefix, form, control));
            grid->SaveSetUpToIni(FormKeyName(form), GetIniFileName());
        }
    });
}

void RestoreControlStates(std::string_view keyPrefix, TComponent& form,
                          std::string_view classFilter) {
    ForEachControl(form, classFilter, [&](TComponent& control, const TRule& rule) {
        auto key = KeyOf(keyPrefix, form, control);
        // Decided for each control by itself, so one form can be filled from both places.
        if (!key.Exists())
            key = KeyOf(BaseRegistryRoot, form, control);
        if (!key.Exists())
            return;
        // Once the key exists, a value missing in it takes its default: without ENABLED the
        // control becomes enabled. The rule's order holds, the content before the enabled state.
        for (const TProperty& property : rule.InRegistry)
            property.Set(control, Trim(key.ReadString(property.Name, property.Default)));
        if (auto* grid = dynamic_cast<TdxTreeList*>(&control)) {
            grid->LoadFromRegistry(LayoutKeyOf(keyPrefix, form, control));
            grid->LoadSetUpToIni(FormKeyName(form), GetIniFileName());
        }
    });
}

void SaveControlStatesToIni(int menuId, TComponent& form, std::string_view classFilter) {
    const TIniFile ini(GetIniFileName());
    ForEachControl(form, classFilter, [&](TComponent& control, const TRule& rule) {
        if (const auto& property = rule.InIni)
            ini.WriteString(IniSectionOf(menuId, form), UpperCase(control.Name()),
                            property->Get(control));
    });
}

// Unlike the registry, the ini file has no test for a missing entry: the property's default is set
// over what the control held.
void RestoreControlStatesFromIni(int menuId, TComponent& form, std::string_view classFilter) {
    const TIniFile ini(GetIniFileName());
    ForEachControl(form, classFilter, [&](TComponent& control, const TRule& rule) {
        if (const auto& property = rule.InIni)
            property->Set(control, ini.ReadString(IniSectionOf(menuId, form),
                                                  UpperCase(control.Name()), property->Default));
    });
}

// Lets a caller spare the controls' initial values when nothing was stored yet, since
// RestoreControlStatesFromIni would replace them with defaults.
bool HasControlStatesInIni(int menuId, const TComponent& form) {
    return TIniFile(GetIniFileName()).SectionExists(IniSectionOf(menuId, form));
}

TControlSnapshot::TControlSnapshot(TComponent& form, std::string_view classFilter) {
    ForEachControl(form, classFilter, [this](TComponent& control, const TRule& rule) {
        if (!rule.InIni)
            return;
        auto* list = dynamic_cast<TKvItemsControl*>(&control);
        // Value and items are copied now, while the control is kept as a pointer, so the snapshot
        // must not be used after the form is gone.
        FSteps.push_back([&control, list, set = rule.InIni->Set, value = rule.InIni->Get(control),
                          items = list ? list->Items() : TStringList{}] {
            // The items first: a choice is made among them.
            if (list && list->Items() != items)
                list->SetItems(items);
            set(control, value);
        });
    });
}

void TControlSnapshot::PutBack() const {
    for (const TNotifyEvent& step : FSteps)
        step();
}

TModalResult ShowConditions(TForm& dialog) {
    // Taken before the dialog opens. Radio buttons, speed buttons and labels are not in the
    // filter, so their changes outlast a cancelled dialog.
    const TControlSnapshot confirmed(
        dialog, "TKVEDIT|TKVCHECKCOMBO|TKVCOMBOBOX|TKVCHECKBOX|TCHECKBOX|TKVSTOCKINPUT");
    const TModalResult result = dialog.ShowModal();
    if (result != mrOk)
        confirmed.PutBack();
    return result;
}
