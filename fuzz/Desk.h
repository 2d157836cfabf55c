#pragma once

#include "platform/forms/Form.h"
#include "platform/kvgear/Dxtl.h"
#include "tests/support/Desk.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

/// The desk of a whole run, made with its first input.
inline TDesk& Desk() {
    static TDesk desk;
    return desk;
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A window with a grid of five columns in three bands; two columns are twins. Each input gets
/// one of its own, so that none sees what another left.
class TfrmFuzz : public TForm {
public:
    TfrmFuzz() : TForm(Owner(), {"TfrmFuzz", "表格"}) {
        for (const auto& [caption, band] :
             {std::pair{"代码", 0}, {"名称", 0}, {"比例", 1}, {"比例", 1}, {"金额", 2}})
            Grid.AddColumn({.Caption = caption, .BandIndex = band});
        SetContent(Column{Grid});
    }

    TdxTreeList Grid{this, "dxlGrid", "持仓"};

private:
    static TComponent& Owner() {
        Desk();
        return Application();
    }
};
